#include "korvath/config/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <tuple>

namespace korvath::config::detail {
namespace {

using Byte = std::uint8_t;

/// Judges a byte by the three before it. Without a branch, so that the compiler can judge many at once.
inline Byte isInvalid(Byte third, Byte second, Byte previous, Byte byte) {
  const auto is = [](bool condition) { return static_cast<Byte>(condition); };
  const Byte mustContinue = is(previous >= 0xC0) | is(second >= 0xE0) | is(third >= 0xF0);
  const Byte continues = is((byte & 0xC0) == 0x80);
  const Byte overlong =
      is((byte & 0xFE) == 0xC0) | (is(previous == 0xE0) & is(byte < 0xA0)) | (is(previous == 0xF0) & is(byte < 0x90));
  const Byte surrogate = is(previous == 0xED) & is(byte >= 0xA0);
  const Byte beyondUnicode = is(byte > 0xF4) | (is(previous == 0xF4) & is(byte >= 0x90));
  return (mustContinue ^ continues) | overlong | surrogate | beyondUnicode;
}

constexpr std::size_t kLookBack = 3;
constexpr std::size_t kBlock = 64;

bool blockIsValid(const Byte* block) {
  Byte invalid = 0;
  for (const Byte* at = block; at != block + kBlock; ++at) invalid |= isInvalid(at[-3], at[-2], at[-1], *at);
  return invalid == 0;
}

/// The control characters; the format characters, which show nothing or steer the text around them (the soft hyphen,
/// the marks that set, embed, override or isolate a direction, the spaces and joiners of no width, the invisible
/// operators, the byte order mark, the marks of an annotation, and the tags); and the line and paragraph separators.
constexpr std::tuple<char32_t, char32_t, Unseen> kUnseen[] = {
    {0x0000, 0x001F, Unseen::Control},   {0x007F, 0x009F, Unseen::Control},     {0x00AD, 0x00AD, Unseen::Invisible},
    {0x061C, 0x061C, Unseen::Moving},    {0x180E, 0x180E, Unseen::Invisible},   {0x200B, 0x200D, Unseen::Invisible},
    {0x200E, 0x200F, Unseen::Moving},    {0x2028, 0x202E, Unseen::Moving},      {0x2060, 0x2064, Unseen::Invisible},
    {0x2066, 0x2069, Unseen::Moving},    {0x206A, 0x206F, Unseen::Invisible},   {0xFEFF, 0xFEFF, Unseen::Invisible},
    {0xFFF9, 0xFFFB, Unseen::Invisible}, {0xE0001, 0xE0001, Unseen::Invisible}, {0xE0020, 0xE007F, Unseen::Invisible},
};

/// Writes `value` as `digits` lowercase hexadecimal digits.
void appendHex(std::string& out, char32_t value, int digits) {
  constexpr std::string_view kHex = "0123456789abcdef";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[value >> shift & 0xF];
}

}  // namespace

std::size_t findInvalidUtf8(std::string_view text) {
  const auto* const bytes = reinterpret_cast<const Byte*>(text.data());
  std::size_t at = 0;
  const auto before = [&](std::size_t distance) { return at < distance ? Byte{0} : bytes[at - distance]; };

  while (at < text.size()) {
    if (at >= kLookBack && text.size() - at >= kBlock && blockIsValid(bytes + at)) {
      at += kBlock;
    } else if (isInvalid(before(3), before(2), before(1), bytes[at])) {
      break;
    } else {
      ++at;
    }
  }
  // A byte that a letter needed as its next, or that makes it overlong, a surrogate or beyond Unicode, is wrong only
  // as part of that letter: the place is the letter's first byte. So is a letter that still wants bytes where the
  // text ends. A byte below 0x80 ends whatever letter stood before it, which was judged by then.
  for (std::size_t back = 1; back <= kLookBack && back <= at; ++back) {
    const Byte lead = bytes[at - back];
    if (lead < 0x80) break;
    if (lead >= 0xC0) return back < (lead < 0xE0 ? 2u : lead < 0xF0 ? 3u : 4u) ? at - back : at;
  }
  return at;
}

Letter letterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  // Judged as `findInvalidUtf8` judges, so that an overlong form, a surrogate or a code beyond Unicode is no letter.
  const std::size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() - at < size || findInvalidUtf8(text.substr(at, size)) != size) return {kNoLetter, 1};
  char32_t code = lead & (0x7F >> size);
  for (std::size_t next = at + 1; next < at + size; ++next) {
    code = code << 6 | (static_cast<unsigned char>(text[next]) & 0x3F);
  }
  return {code, size};
}

Unseen unseen(char32_t code) {
  const auto* found = std::find_if(std::begin(kUnseen), std::end(kUnseen), [code](const auto& range) {
    return code >= std::get<0>(range) && code <= std::get<1>(range);
  });
  return found == std::end(kUnseen) ? Unseen::None : std::get<2>(*found);
}

void appendShown(std::string& out, std::string_view text, std::size_t at, Letter letter) {
  if (letter.code == kNoLetter) {
    out += "\\x";
    appendHex(out, static_cast<unsigned char>(text[at]), 2);
  } else if (unseen(letter.code) == Unseen::None) {
    out += text.substr(at, letter.size);
  } else if (letter.code <= 0xFFFF) {
    out += "\\u";
    appendHex(out, letter.code, 4);
  } else {
    out += "\\u";
    appendHex(out, 0xD800 + ((letter.code - 0x10000) >> 10), 4);
    out += "\\u";
    appendHex(out, 0xDC00 + (letter.code & 0x3FF), 4);
  }
}

char* writeUtf8(char32_t code, char* out) {
  constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  *out++ = static_cast<char>(kLeadMarks[following] | code >> 6 * following);
  while (following-- > 0) *out++ = static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  return out;
}

}  // namespace korvath::config::detail
