/*
 * Fills a pattern in one pass from left to right, taking the arguments in order. On the way it
 * tracks whether the last tag of the pattern opened an element, since text that lands inside one
 * must lose its markup symbols. A mismatch throws, so no half-filled text is returned.
 */
#include "korvath/text/Format.h"

#include <cstddef>

#include "korvath/text/Tag.h"

namespace korvath::text {
namespace {

/// The text of the argument at `index`, after checking that it is there and fits the placeholder.
const std::string& argumentFor(std::string_view placeholder, const std::vector<FormatArgument>& arguments,
                               std::size_t index) {
  // A lone `%` at the end of the pattern arrives as a token of one byte and fails here too.
  if (placeholder != "%d" && placeholder != "%s") throw FormatError{"a % must be followed by d, s or another %"};
  if (index < arguments.size() && arguments[index].placeholder() == placeholder) return arguments[index].text();
  throw FormatError{"the format needs " + std::string{placeholder == "%d" ? "an integer" : "a string"} +
                    " as argument " + std::to_string(index + 1)};
}

std::string withoutMarkupSymbols(std::string text) {
  std::erase_if(text, [](char byte) { return byte == '#' || byte == '<' || byte == '>'; });
  return text;
}

}  // namespace

std::string format(std::string_view pattern, const std::vector<FormatArgument>& arguments) {
  std::string filled;
  std::size_t used = 0;
  bool insideElement = false;
  while (!pattern.empty()) {
    // Only the pattern is searched for tags, so one inside an argument does not change the state.
    if (const auto tag = detail::leadingTag(pattern)) insideElement = !tag->closes;

    // One plain byte, or a `%` and the byte behind it.
    const std::string_view token = pattern.substr(0, pattern.starts_with('%') ? 2 : 1);
    pattern.remove_prefix(token.size());
    if (token == "%%" || !token.starts_with('%')) {
      filled += token.front();
    } else {
      const std::string& text = argumentFor(token, arguments, used++);
      // Integers pass through unchanged, as their digits and sign are none of the removed symbols.
      filled += insideElement ? withoutMarkupSymbols(text) : text;
    }
  }
  // With two arguments for `"%d"`, `used` ends at 1 and the message names argument 2.
  if (used < arguments.size()) throw FormatError{"the format has no place for argument " + std::to_string(used + 1)};
  return filled;
}

std::string fillShareTemplate(const config::ShareDescCfg& shareTemplate, const std::vector<FormatArgument>& arguments) {
  return format(shareTemplate.content, arguments);
}

}  // namespace korvath::text
