#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace korvath::text::detail {

/// What opens or closes an element of the markup: `<s>`, `</s>`, and likewise with `f`, `z` and `t`.
struct Tag {
  char letter;
  bool closes;

  std::size_t size() const { return closes ? 4 : 3; }
  bool operator==(const Tag&) const = default;
};

/// The tag that `text` begins with, if any.
inline std::optional<Tag> leadingTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  const bool closes = text.starts_with("</");
  text.remove_prefix(closes ? 2 : 1);
  for (const std::string_view ending : {"s>", "f>", "z>", "t>"}) {
    if (text.starts_with(ending)) return Tag{text.front(), closes};
  }
  return std::nullopt;
}

}  // namespace korvath::text::detail
