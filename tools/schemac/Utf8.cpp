/*
 * Rewrites text for error messages: printable ASCII returns as it is, anything else is walked
 * letter by letter.
 */
#include "Utf8.h"

#include <algorithm>

namespace schemac {

std::string escaped(std::string_view text) {
  // Pairs with kEscapes by index, so both keep one order: a tab, found at 4, becomes a backslash
  // and kEscapes[4], `t`.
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
    } else {
      korvath::config::detail::appendShown(out, text, at, letter);
    }
    at += letter.size;
  }
  return out;
}

}  // namespace schemac
