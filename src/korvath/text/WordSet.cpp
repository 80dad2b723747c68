#include "korvath/text/WordSet.h"

#include <algorithm>

namespace korvath::text::detail {
namespace {

std::size_t valueOf(char byte) { return static_cast<unsigned char>(byte); }

}  // namespace

WordSet::WordSet(std::vector<std::string_view> words) {
  std::sort(words.begin(), words.end());
  if (!words.empty()) root_ = build(words, 0);
}

/// The node for some sorted words that agree in their first `depth` bytes.
WordSet::Node WordSet::build(std::span<const std::string_view> words, std::size_t depth) {
  // Only the shortest word at a place is ever found, so those that go on from here are left out.
  if (words.front().size() == depth) return {.endsWord = true};

  const std::size_t lowest = valueOf(words.front()[depth]);
  const std::size_t highest = valueOf(words.back()[depth]);
  const Node node{.firstChild = static_cast<std::uint32_t>(nodes_.size()),
                  .childCount = static_cast<std::uint16_t>(highest - lowest + 1),
                  .lowestByte = static_cast<std::uint8_t>(lowest)};
  nodes_.resize(nodes_.size() + node.childCount);

  while (!words.empty()) {
    const char byte = words.front()[depth];
    std::size_t alike = 1;
    while (alike < words.size() && words[alike][depth] == byte) ++alike;
    const Node built = build(words.first(alike), depth + 1);
    nodes_[node.firstChild + valueOf(byte) - lowest] = built;
    words = words.subspan(alike);
  }
  return node;
}

const WordSet::Node* WordSet::child(const Node& parent, char byte) const {
  const std::size_t index = valueOf(byte) - parent.lowestByte;  // wraps to a huge number for a lower byte
  return index < parent.childCount ? &nodes_[parent.firstChild + index] : nullptr;
}

std::optional<WordSet::Match> WordSet::find(std::string_view text, std::size_t from) const {
  for (std::size_t start = from; start < text.size(); ++start) {
    const Node* node = &root_;
    for (std::size_t at = start; at < text.size(); ++at) {
      node = child(*node, text[at]);
      if (!node) break;
      if (node->endsWord) return Match{.start = start, .length = at + 1 - start};
    }
  }
  return std::nullopt;
}

}  // namespace korvath::text::detail
