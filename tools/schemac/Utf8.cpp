#include "Utf8.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace schemac {
namespace {

/// The characters that an error writes escaped, as the library's errors do: the control characters; the format
/// characters, which show nothing or steer the text around them (the soft hyphen, the marks that set, embed, override
/// or isolate a direction, the spaces and joiners of no width, the invisible operators, the byte order mark, the marks
/// of an annotation, and the tags); and the line and paragraph separators.
constexpr std::tuple<char32_t, char32_t, Unseen> kUnseen[] = {
    {0x0000, 0x001F, Unseen::Control},   {0x007F, 0x009F, Unseen::Control},     {0x00AD, 0x00AD, Unseen::Invisible},
    {0x061C, 0x061C, Unseen::Moving},    {0x180E, 0x180E, Unseen::Invisible},   {0x200B, 0x200D, Unseen::Invisible},
    {0x200E, 0x200F, Unseen::Moving},    {0x2028, 0x202E, Unseen::Moving},      {0x2060, 0x2064, Unseen::Invisible},
    {0x2066, 0x2069, Unseen::Moving},    {0x206A, 0x206F, Unseen::Invisible},   {0xFEFF, 0xFEFF, Unseen::Invisible},
    {0xFFF9, 0xFFFB, Unseen::Invisible}, {0xE0001, 0xE0001, Unseen::Invisible}, {0xE0020, 0xE007F, Unseen::Invisible},
};

void appendHex(std::string& out, char32_t value, int digits) {
  constexpr std::string_view kHex = "0123456789abcdef";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[value >> shift & 0xF];
}

}  // namespace

Letter letterAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  const std::size_t size = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
  if (size == 0 || text.size() - at < size) return {kNoLetter, 1};
  char32_t code = lead & (0x7F >> size);
  for (std::size_t next = at + 1; next < at + size; ++next) {
    if ((byte(next) & 0xC0) != 0x80) return {kNoLetter, 1};
    code = code << 6 | (byte(next) & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[size] || (code >= 0xD800 && code <= 0xDFFF) || code >= kNoLetter) return {kNoLetter, 1};
  return {code, size};
}

Unseen unseen(char32_t code) {
  const auto* found = std::find_if(std::begin(kUnseen), std::end(kUnseen), [code](const auto& range) {
    return code >= std::get<0>(range) && code <= std::get<1>(range);
  });
  return found == std::end(kUnseen) ? Unseen::None : std::get<2>(*found);
}

std::string escaped(std::string_view text) {
  constexpr std::string_view kMeanings = "\b\f\n\r\t";
  constexpr std::string_view kEscapes = "bfnrt";
  if (std::all_of(text.begin(), text.end(), [](char byte) { return byte >= ' ' && byte < 0x7F; })) {
    return std::string{text};
  }
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const Letter letter = letterAt(text, at);
    if (const std::size_t index = kMeanings.find(text[at]); index != std::string_view::npos) {
      out += {'\\', kEscapes[index]};
    } else if (letter.code == kNoLetter) {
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
    at += letter.size;
  }
  return out;
}

}  // namespace schemac
