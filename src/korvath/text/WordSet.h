#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The word trie behind `Lexicon`, for the library's own use.
//
// A `WordSet` copies what it needs of its words, and keeps no reference to them. It never changes once built, so any
// number of threads may search it at once. It is built without recursion, so that a word of any length needs no more
// stack than a short one.

namespace korvath::text::detail {

/// A set of byte strings that can be searched for in a text: a trie with one level a byte.
class WordSet {
 public:
  /// A place where a word stands in a text.
  struct Match {
    std::size_t start;
    std::size_t length;
  };

  /// No word may be empty.
  explicit WordSet(std::vector<std::string_view> words);

  /// The word that starts earliest, at `from` or later; of those that start there, the shortest. It looks at no more
  /// bytes from each start than the longest word has.
  std::optional<Match> find(std::string_view text, std::size_t from = 0) const;

 private:
  /// A node's children stand side by side, one for every byte from the lowest to the highest that can follow, so a step
  /// down needs no search. A child for a byte that cannot follow has neither a word nor children.
  struct Node {
    std::uint32_t firstChild = 0;
    std::uint16_t childCount = 0;
    std::uint8_t lowestByte = 0;
    bool endsWord = false;
  };

  /// Fills the nodes from the root down; the words are sorted and not empty.
  void build(std::span<const std::string_view> words);
  const Node* child(const Node& parent, char byte) const;

  std::vector<Node> nodes_;  ///< the root first
};

}  // namespace korvath::text::detail
