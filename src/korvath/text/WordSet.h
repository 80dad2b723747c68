#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The word trie behind `Lexicon`, for the library's own use.
//
// A `WordSet` copies what it needs of its words, and keeps no reference to them. Its memory is in proportion to the
// bytes of its words, whatever bytes they hold. It never changes once built, so any number of threads may search it at
// once. It is built without recursion, so that a word of any length needs no more stack than a short one.

namespace korvath::text::detail {

/// A set of byte strings that can be searched for in a text: a trie with one level a byte, whose nodes also link to
/// where a search goes on when the text leaves the trie, so that a search reads each byte of the text once.
class WordSet {
 public:
  /// A place where a word stands in a text.
  struct Match {
    std::size_t start;
    std::size_t length;
  };

  /// No word may be empty.
  explicit WordSet(std::vector<std::string_view> words);

  /// The word that starts earliest, at `from` or later; of those that start there, the shortest. It reads the text
  /// from `from` as far as a word that starts earlier than the one found could still end, and spends a time on each
  /// byte that depends on no word's length.
  std::optional<Match> find(std::string_view text, std::size_t from = 0) const;

  /// Calls `found` with a `Match` for each place where a word starts, with the shortest word that starts there, in the
  /// order of their ends: what `find` gives from one byte past each of them in turn, in one reading of the text.
  template <class Found>
  void findEach(std::string_view text, Found found) const {
    std::uint32_t node = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
      node = next(node, static_cast<unsigned char>(text[at]));
      // The words that end here: the longest that the node's bytes end with, then the longest that its link's end
      // with, and so on. Each starts at a place of its own, so there are no more of them than bytes.
      if (node == 0) continue;
      for (std::uint32_t word = nodes_[node].word; word != 0; word = nodes_[nodes_[word].link].word) {
        found(Match{.start = at + 1 - nodes_[word].depth, .length = nodes_[word].depth});
      }
    }
  }

 private:
  /// The nodes are numbered level by level from the root, so a node's link leads to a node nearer the root.
  ///
  /// A node's edges stand side by side. Where the bytes that can follow it are close together, it has an edge for every
  /// byte from the lowest to the highest, so a step needs no search: an edge for a byte that has no child leads where a
  /// search goes on. Elsewhere it has an edge for each child, in the order of their bytes. Either way a node takes at
  /// most a few edges for each child; only the root, where a search most often is, has one for every byte.
  struct Node {
    std::uint32_t firstEdge = 0;
    std::uint16_t edgeCount = 0;
    std::uint8_t lowestByte = 0;
    bool dense = true;        ///< an edge for every byte from the lowest, as a leaf has
    std::uint32_t depth = 0;  ///< the bytes from the root
    /// The node of the longest proper suffix of this node's bytes that is in the trie: where a search goes on when this
    /// node has no edge for the next byte.
    std::uint32_t link = 0;
    /// The node of the longest word that this node's bytes end with; the root if they end with none.
    std::uint32_t word = 0;
  };

  /// Fills the nodes from the root down; the words are sorted.
  void build(std::span<const std::string_view> words);
  void link();

  /// The node that a search reaches from `node` with the next byte of the text.
  std::uint32_t next(std::uint32_t node, unsigned char byte) const {
    if (node == 0) return edgeChildren_[byte];  // the root's edges come first
    for (;; node = nodes_[node].link) {
      const Node& at = nodes_[node];
      if (at.dense) {
        const std::size_t offset = static_cast<std::size_t>(byte - at.lowestByte);  // huge for a lower byte
        if (offset < at.edgeCount) return edgeChildren_[at.firstEdge + offset];
      } else if (const std::uint32_t found = sparseChild(at, byte)) {
        return found;
      }
    }
  }
  /// The child of a node without dense edges for the byte, or the root if it has none.
  std::uint32_t sparseChild(const Node& node, unsigned char byte) const;

  std::vector<Node> nodes_;                  ///< the root first
  std::vector<unsigned char> edgeBytes_;     ///< for each edge, the byte that it stands for
  std::vector<std::uint32_t> edgeChildren_;  ///< for each edge, the node that it leads to
};

}  // namespace korvath::text::detail
