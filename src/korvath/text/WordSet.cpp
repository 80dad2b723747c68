#include "korvath/text/WordSet.h"

#include <algorithm>

namespace korvath::text::detail {
namespace {

std::size_t valueOf(char byte) { return static_cast<unsigned char>(byte); }

}  // namespace

WordSet::WordSet(std::vector<std::string_view> words) : nodes_(1) {
  std::sort(words.begin(), words.end());
  if (!words.empty()) build(words);
}

/// Without recursion, so that a word of any length needs no more stack than a short one. Each task fills one node for
/// some sorted words that agree in their first `depth` bytes.
void WordSet::build(std::span<const std::string_view> words) {
  struct Task {
    std::span<const std::string_view> words;
    std::size_t depth;
    std::size_t node;
  };
  std::vector<Task> tasks{{.words = words, .depth = 0, .node = 0}};
  while (!tasks.empty()) {
    auto [group, depth, index] = tasks.back();
    tasks.pop_back();
    // Only the shortest word at a place is ever found, so those that go on from here are left out.
    if (group.front().size() == depth) {
      nodes_[index] = {.endsWord = true};
      continue;
    }

    const std::size_t lowest = valueOf(group.front()[depth]);
    const std::size_t highest = valueOf(group.back()[depth]);
    const Node node{.firstChild = static_cast<std::uint32_t>(nodes_.size()),
                    .childCount = static_cast<std::uint16_t>(highest - lowest + 1),
                    .lowestByte = static_cast<std::uint8_t>(lowest)};
    nodes_[index] = node;
    nodes_.resize(nodes_.size() + node.childCount);

    while (!group.empty()) {
      const char byte = group.front()[depth];
      std::size_t alike = 1;
      while (alike < group.size() && group[alike][depth] == byte) ++alike;
      tasks.push_back(
          {.words = group.first(alike), .depth = depth + 1, .node = node.firstChild + valueOf(byte) - lowest});
      group = group.subspan(alike);
    }
  }
}

const WordSet::Node* WordSet::child(const Node& parent, char byte) const {
  const std::size_t index = valueOf(byte) - parent.lowestByte;  // wraps to a huge number for a lower byte
  return index < parent.childCount ? &nodes_[parent.firstChild + index] : nullptr;
}

std::optional<WordSet::Match> WordSet::find(std::string_view text, std::size_t from) const {
  for (std::size_t start = from; start < text.size(); ++start) {
    const Node* node = &nodes_.front();
    for (std::size_t at = start; at < text.size(); ++at) {
      node = child(*node, text[at]);
      if (!node) break;
      if (node->endsWord) return Match{.start = start, .length = at + 1 - start};
    }
  }
  return std::nullopt;
}

}  // namespace korvath::text::detail
