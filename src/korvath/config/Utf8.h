#pragma once

#include <cstddef>

namespace korvath::config {

/// The length of the well-formed sequence of two to four bytes at `at`, or 0. Reads no further than a closing 0.
inline std::size_t utf8SequenceLength(const char* at) {
  const auto within = [at](std::size_t index, unsigned low, unsigned high) {
    return static_cast<unsigned char>(at[index]) - low <= high - low;
  };
  const auto continues = [&](std::size_t index) { return within(index, 0x80, 0xBF); };
  const auto lead = static_cast<unsigned char>(at[0]);

  // The narrower bounds on a second byte keep out overlong forms, surrogates and codes beyond U+10FFFF.
  if (within(0, 0xC2, 0xDF)) return continues(1) ? 2 : 0;
  if (within(0, 0xE0, 0xEF)) {
    return within(1, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF) && continues(2) ? 3 : 0;
  }
  if (within(0, 0xF0, 0xF4)) {
    return within(1, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF) && continues(2) && continues(3) ? 4 : 0;
  }
  return 0;
}

/// Writes the one to four bytes of a code point, and gives the place behind them.
inline char* writeUtf8(char32_t code, char* out) {
  constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  *out++ = static_cast<char>(kLeadMarks[following] | code >> 6 * following);
  while (following-- > 0) *out++ = static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  return out;
}

}  // namespace korvath::config
