#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korvath/config/KeyHash.h"

// The word trie behind `Lexicon`, for the library's own use.
//
// A `WordSet` copies what it needs of its words, and keeps no reference to them. Its memory is in proportion to the
// bytes of its words, whatever bytes they hold. It never changes once built, so any number of threads may search it at
// once. It is built without recursion, so that a word of any length needs no more stack than a short one.

namespace korvath::text::detail {

/// Where each word that a search found stands in a text, by the word. The words come from a table and the text from a
/// player, and either could be chosen so that an unkeyed hash gives every word one bucket: so they are hashed as the
/// tables' text keys are, with a secret, which neither can know.
using PlacesOfWords =
    std::unordered_map<std::string_view, std::vector<std::size_t>, config::detail::KeyHash<std::string_view>>;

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

  /// The word that starts earliest, at `from` or later; of those that start there, the shortest. It reads each byte
  /// from `from` once, as far as a word that starts before the one found could still end. One byte may follow many
  /// links: with the word of k `a`s and a `b`, the `c` of a text of k `a`s and a `c` follows k of them back to the
  /// root. But a link leads at least one byte nearer the root and a byte read goes at most one further, so a search
  /// follows no more links than it reads bytes: its time over a text, not over each byte, does not hang on the words'
  /// lengths.
  std::optional<Match> find(std::string_view text, std::size_t from = 0) const;

  /// Sets `lengthAt[start]`, at each place where a word starts, to the length of the shortest word that starts there:
  /// what `find` gives from one byte past each of them in turn, in one reading of the text, whose links add up as
  /// `find`'s do. Gives the number of those places. `lengthAt` is as long as the text, and no word may be longer than
  /// 255 bytes.
  std::size_t markStarts(std::string_view text, std::span<std::uint8_t> lengthAt) const;

 private:
  /// A node's children stand side by side, numbered level by level from the root, so a node's link leads nearer the
  /// root. Where the bytes that can follow a node are close together, it has a child for every byte from the lowest to
  /// the highest, so a step down needs no search; a child for a byte that cannot follow is a copy of the node where a
  /// search goes on, so a step needs no more. Elsewhere it has a child for each byte that can follow, in their order.
  /// Either way a node has at most a few children for each byte that can follow; only the root, where a search most
  /// often is, has one for every byte.
  struct Node {
    std::uint32_t firstChild = 0;
    std::uint16_t denseCount = 0;  ///< children for every byte from the lowest; 0 if the children are sparse
    std::uint8_t lowestByte = 0;
    std::uint8_t sparseCount = 0;  ///< children in the order of their bytes, for only those that can follow
    std::uint32_t depth = 0;       ///< the bytes from the root
    /// The node of the longest proper suffix of this node's bytes that is in the trie: where a search goes on when this
    /// node has no child for the next byte.
    std::uint32_t link = 0;
    /// The node of the longest word that this node's bytes end with; the root if they end with none.
    std::uint32_t word = 0;
  };

  /// Fills the nodes from the root down, but for the copies; the words are sorted. Gives which nodes are not copies.
  std::vector<bool> build(std::span<const std::string_view> words);
  void link(const std::vector<bool>& own);

  /// The node that a search reaches from `node` with the next byte of the text.
  std::uint32_t next(std::uint32_t node, unsigned char byte) const {
    for (; nodes_[node].depth != 0; node = nodes_[node].link) {
      const Node& at = nodes_[node];
      const auto offset = static_cast<std::size_t>(byte - at.lowestByte);  // huge for a lower byte
      if (offset < at.denseCount) return at.firstChild + static_cast<std::uint32_t>(offset);
      if (at.sparseCount != 0) {
        if (const std::uint32_t found = sparseChild(at, byte)) return found;
      }
    }
    // From the root or a copy of it the byte alone gives the node, so that a search need not wait to read the node.
    return 1 + byte;
  }
  /// For a node with sparse children: its child for the byte, or the root if it has none.
  std::uint32_t sparseChild(const Node& node, unsigned char byte) const;

  std::vector<Node> nodes_;            ///< the root first
  std::vector<unsigned char> byteOf_;  ///< for each node, the byte that leads to it from its parent
};

}  // namespace korvath::text::detail
