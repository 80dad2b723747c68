#include "korvath/text/WordSet.h"

#include <algorithm>

namespace korvath::text::detail {
namespace {

unsigned char valueOf(char byte) { return static_cast<unsigned char>(byte); }

/// A node with an edge for every byte between its lowest and highest takes at most this many for each child.
constexpr std::size_t kEdgesPerChild = 4;

}  // namespace

WordSet::WordSet(std::vector<std::string_view> words) {
  std::sort(words.begin(), words.end());
  build(words);
  link();
}

/// Without recursion, so that a word of any length needs no more stack than a short one. Each group fills one node for
/// some sorted words that agree in their first `depth` bytes; one level of groups is at hand at a time.
void WordSet::build(std::span<const std::string_view> words) {
  struct Group {
    std::span<const std::string_view> words;
    std::uint32_t node;
  };
  // The root has an edge for every byte, so that a search never goes on from it.
  nodes_.push_back({.edgeCount = 256});
  edgeChildren_.resize(256);
  for (std::size_t byte = 0; byte < 256; ++byte) edgeBytes_.push_back(static_cast<unsigned char>(byte));

  std::vector<Group> level;
  if (!words.empty()) level.push_back({.words = words, .node = 0});
  std::vector<Group> below;
  for (std::uint32_t depth = 0; !level.empty(); ++depth) {
    for (auto [group, index] : level) {
      nodes_[index].depth = depth;
      // Only the shortest word at a place is ever found, so those that go on from here are left out.
      if (group.front().size() == depth) {
        nodes_[index].word = index;
        continue;
      }
      const std::size_t firstChild = below.size();
      while (!group.empty()) {
        const char byte = group.front()[depth];
        std::size_t alike = 1;
        while (alike < group.size() && group[alike][depth] == byte) ++alike;
        below.push_back({.words = group.first(alike), .node = static_cast<std::uint32_t>(nodes_.size())});
        nodes_.emplace_back();
        group = group.subspan(alike);
      }

      const auto children = std::span{below}.subspan(firstChild);
      const auto byteOf = [depth](const Group& child) { return valueOf(child.words.front()[depth]); };
      Node& node = nodes_[index];
      if (index != 0) {
        const std::size_t span = static_cast<std::size_t>(byteOf(children.back()) - byteOf(children.front())) + 1;
        node.firstEdge = static_cast<std::uint32_t>(edgeChildren_.size());
        node.lowestByte = byteOf(children.front());
        node.dense = span <= kEdgesPerChild * children.size();
        node.edgeCount = static_cast<std::uint16_t>(node.dense ? span : children.size());
        if (node.dense) {
          for (std::size_t byte = node.lowestByte; byte < node.lowestByte + span; ++byte) {
            edgeBytes_.push_back(static_cast<unsigned char>(byte));
          }
          edgeChildren_.resize(edgeChildren_.size() + span);
        }
      }
      for (const Group& child : children) {
        if (node.dense) {
          edgeChildren_[node.firstEdge + byteOf(child) - node.lowestByte] = child.node;
        } else {
          edgeBytes_.push_back(byteOf(child));
          edgeChildren_.push_back(child.node);
        }
      }
    }
    level.swap(below);
    below.clear();
  }
}

/// Level by level, so that every node nearer the root is linked, and its edges filled, before the nodes whose links it
/// gives.
void WordSet::link() {
  for (std::uint32_t parent = 0; parent < nodes_.size(); ++parent) {
    const Node& node = nodes_[parent];
    for (std::size_t edge = node.firstEdge; edge < node.firstEdge + node.edgeCount; ++edge) {
      const std::uint32_t child = edgeChildren_[edge];
      const unsigned char byte = edgeBytes_[edge];
      if (child == 0) {
        // A dense edge without a child leads where a search would go on, so that a search need not look further.
        if (parent != 0) edgeChildren_[edge] = next(node.link, byte);
        continue;
      }
      Node& linked = nodes_[child];
      linked.link = parent == 0 ? 0 : next(node.link, byte);
      if (linked.word == 0) linked.word = nodes_[linked.link].word;
    }
  }
}

std::uint32_t WordSet::sparseChild(const Node& node, unsigned char byte) const {
  const auto first = edgeBytes_.begin() + node.firstEdge;
  const auto last = first + node.edgeCount;
  const auto found = std::lower_bound(first, last, byte);
  return found != last && *found == byte ? edgeChildren_[static_cast<std::size_t>(found - edgeBytes_.begin())] : 0;
}

/// Each byte read ends a run of bytes that is a beginning of some word; the node reached holds the longest such run.
/// The longest word that ends at the byte starts earliest of those that end there, and no other word starts where it
/// does, since only the shortest word at a place is kept. Once the run that is still alive starts at or after the word
/// found, no word that ends later can start before it.
std::optional<WordSet::Match> WordSet::find(std::string_view text, std::size_t from) const {
  std::optional<Match> best;
  std::size_t bestStart = text.size();
  std::uint32_t node = 0;
  for (std::size_t at = from; at < text.size(); ++at) {
    node = next(node, valueOf(text[at]));
    if (node == 0) continue;  // no word ends at the root, and none found is bettered from there
    const Node& reached = nodes_[node];
    const std::size_t end = at + 1;
    if (reached.word != 0 && end - nodes_[reached.word].depth < bestStart) {
      bestStart = end - nodes_[reached.word].depth;
      best = Match{.start = bestStart, .length = nodes_[reached.word].depth};
    }
    if (end - reached.depth >= bestStart) break;
  }
  return best;
}

}  // namespace korvath::text::detail
