#include "korvath/text/WordSet.h"

#include <algorithm>

namespace korvath::text::detail {
namespace {

unsigned char valueOf(char byte) { return static_cast<unsigned char>(byte); }

/// A node with a child for every byte between its lowest and highest has at most this many for each byte that can
/// follow it.
constexpr std::size_t kChildrenPerByte = 4;

}  // namespace

WordSet::WordSet(std::vector<std::string_view> words) {
  std::sort(words.begin(), words.end());
  link(build(words));
}

/// Without recursion, so that a word of any length needs no more stack than a short one. Each group fills one node for
/// some sorted words that agree in their first `depth` bytes; one level of groups is at hand at a time.
std::vector<bool> WordSet::build(std::span<const std::string_view> words) {
  struct Group {
    std::span<const std::string_view> words;
    std::uint32_t node;
  };
  // The root and its children, one for every byte.
  nodes_.resize(257);
  nodes_.front() = {.firstChild = 1, .denseCount = 256};
  byteOf_.resize(1);
  for (std::size_t byte = 0; byte < 256; ++byte) byteOf_.push_back(static_cast<unsigned char>(byte));
  std::vector<bool> own(nodes_.size());
  own.front() = true;

  std::vector<Group> level;
  if (!words.empty()) level.push_back({.words = words, .node = 0});
  std::vector<Group> below;
  std::vector<Group> runs;  // the words of each child, for the node at hand
  for (std::uint32_t depth = 0; !level.empty(); ++depth) {
    for (auto [group, index] : level) {
      nodes_[index].depth = depth;
      // Only the shortest word at a place is ever found, so those that go on from here are left out.
      if (group.front().size() == depth) {
        nodes_[index].word = index;
        continue;
      }
      runs.clear();
      while (!group.empty()) {
        const char byte = group.front()[depth];
        std::size_t alike = 1;
        while (alike < group.size() && group[alike][depth] == byte) ++alike;
        runs.push_back({.words = group.first(alike), .node = 0});
        group = group.subspan(alike);
      }

      const auto byteOf = [depth](const Group& run) { return valueOf(run.words.front()[depth]); };
      if (index != 0) {
        const unsigned char lowest = byteOf(runs.front());
        const std::size_t span = static_cast<std::size_t>(byteOf(runs.back()) - lowest) + 1;
        const bool dense = span <= kChildrenPerByte * runs.size();
        const std::size_t count = dense ? span : runs.size();
        nodes_[index].firstChild = static_cast<std::uint32_t>(nodes_.size());
        nodes_[index].lowestByte = lowest;
        if (dense) {
          nodes_[index].denseCount = static_cast<std::uint16_t>(count);
        } else {
          nodes_[index].sparseCount = static_cast<std::uint8_t>(count);
        }
        nodes_.resize(nodes_.size() + count);
        own.resize(nodes_.size());
        for (std::size_t child = 0; child < count; ++child) {
          byteOf_.push_back(dense ? static_cast<unsigned char>(lowest + child) : byteOf(runs[child]));
        }
      }
      const Node& node = nodes_[index];
      for (std::size_t child = 0; child < runs.size(); ++child) {
        const std::size_t offset =
            node.denseCount != 0 ? static_cast<std::size_t>(byteOf(runs[child]) - node.lowestByte) : child;
        runs[child].node = node.firstChild + static_cast<std::uint32_t>(offset);
        own[runs[child].node] = true;
        below.push_back(runs[child]);
      }
    }
    level.swap(below);
    below.clear();
  }
  return own;
}

/// Level by level, so that every node nearer the root is linked, and its copies filled, before the nodes whose links
/// it gives.
void WordSet::link(const std::vector<bool>& own) {
  for (std::uint32_t parent = 0; parent < nodes_.size(); ++parent) {
    if (!own[parent]) continue;  // the children of a copy are those of the node that it copies
    const Node& node = nodes_[parent];
    const std::uint32_t last = node.firstChild + node.denseCount + node.sparseCount;
    for (std::uint32_t child = node.firstChild; child < last; ++child) {
      const std::uint32_t goesOn = parent == 0 ? 0 : next(node.link, byteOf_[child]);
      if (!own[child]) {
        nodes_[child] = nodes_[goesOn];
        continue;
      }
      nodes_[child].link = goesOn;
      if (nodes_[child].word == 0) nodes_[child].word = nodes_[goesOn].word;
    }
  }
}

std::uint32_t WordSet::sparseChild(const Node& node, unsigned char byte) const {
  const auto first = byteOf_.begin() + node.firstChild;
  const auto last = first + node.sparseCount;
  const auto found = std::lower_bound(first, last, byte);
  return found != last && *found == byte ? static_cast<std::uint32_t>(found - byteOf_.begin()) : 0;
}

/// Each byte read ends a run of bytes that is a beginning of some word; the node reached holds the longest such run.
/// The longest word that ends at the byte starts earliest of those that end there, and no other word starts where it
/// does, since only the shortest word at a place is kept. Once the run that is still alive starts at or after the word
/// found, no word that ends later can start before it.
std::optional<WordSet::Match> WordSet::find(std::string_view text, std::size_t from) const {
  // Kept apart from the result until the end, so that no write to it makes the compiler read the nodes' place again.
  std::size_t bestStart = text.size();
  std::size_t bestLength = 0;
  std::uint32_t node = 0;
  std::size_t depth = 0;
  for (std::size_t at = from; at < text.size(); ++at) {
    const unsigned char byte = valueOf(text[at]);
    node = depth == 0 ? 1 + byte : next(node, byte);
    const Node& reached = nodes_[node];
    depth = reached.depth;
    const std::size_t end = at + 1;
    if (reached.word != 0 && end - nodes_[reached.word].depth < bestStart) {
      bestLength = nodes_[reached.word].depth;
      bestStart = end - bestLength;
    }
    if (end - depth >= bestStart) break;
  }
  if (bestLength == 0) return std::nullopt;
  return Match{.start = bestStart, .length = bestLength};
}

/// The words that end at a byte are the longest that the node reached ends with, then the longest that its link ends
/// with, and so on. Each starts at a place of its own, so there are no more of them than bytes.
std::size_t WordSet::markStarts(std::string_view text, std::span<std::uint8_t> lengthAt) const {
  std::size_t marked = 0;
  std::uint32_t node = 0;
  std::size_t depth = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const unsigned char byte = valueOf(text[at]);
    node = depth == 0 ? 1 + byte : next(node, byte);
    depth = nodes_[node].depth;
    for (std::uint32_t word = nodes_[node].word; word != 0; word = nodes_[nodes_[word].link].word) {
      lengthAt[at + 1 - nodes_[word].depth] = static_cast<std::uint8_t>(nodes_[word].depth);
      ++marked;
    }
  }
  return marked;
}

}  // namespace korvath::text::detail
