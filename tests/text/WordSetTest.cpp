#include "korvath/text/WordSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvath::text::detail {
namespace {

using Found = std::optional<std::pair<std::size_t, std::size_t>>;

Found found(const std::optional<WordSet::Match>& match) {
  if (!match) return std::nullopt;
  return std::pair{match->start, match->length};
}

/// Tries every word at every start.
Found everyWordAtEveryStart(const std::vector<std::string>& words, std::string_view text, std::size_t from) {
  for (std::size_t start = from; start < text.size(); ++start) {
    Found shortest;
    for (const std::string& word : words) {
      if (text.substr(start).starts_with(word) && (!shortest || word.size() < shortest->second)) {
        shortest = std::pair{start, word.size()};
      }
    }
    if (shortest) return shortest;
  }
  return std::nullopt;
}

std::string randomString(std::size_t size, std::string_view letters, std::mt19937& random) {
  std::string made;
  while (made.size() < size) made += letters[random() % letters.size()];
  return made;
}

TEST(WordSet, FindsWhatTryingEveryWordAtEveryStartFinds) {
  // Words over a few letters share beginnings and ends, and stand inside each other; the bytes at the ends of a byte's
  // range, and all 256 of them in some rounds, put children at both ends of a node.
  const char edges[] = {'\x00', '\x01', 'a', 'b', '\x7F', '\x80', '\xC3', '\xFE', '\xFF'};
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  std::mt19937 random{3};
  for (int round = 0; round < 400 && !HasFailure(); ++round) {
    const std::string letters =
        round % 8 == 0 ? everyByte : randomString(1 + random() % 3, {edges, sizeof edges}, random);
    std::vector<std::string> words(1 + random() % 8);
    for (std::size_t index = 0; index < words.size(); ++index) {
      const std::string& earlier = words[random() % (index + 1)];
      const std::size_t start = earlier.empty() ? 0 : random() % earlier.size();
      // A piece of an earlier word, or a word of its own, at times a long one
      words[index] = index > 0 && random() % 3 == 0 && !earlier.empty()
                         ? earlier.substr(start, 1 + random() % (earlier.size() - start))
                         : randomString(random() % 12 == 0 ? 20 : 1 + random() % 6, letters, random);
    }
    const WordSet set{{words.begin(), words.end()}};
    SCOPED_TRACE(testing::PrintToString(words));
    for (int textCount = 0; textCount < 8; ++textCount) {
      const std::size_t size = random() % 60;
      std::string text;
      while (text.size() < size) {
        const std::string& word = words[random() % words.size()];
        text += random() % 2 ? word.substr(random() % word.size()) : randomString(1, letters, random);
      }
      SCOPED_TRACE(testing::PrintToString(text));
      for (std::size_t from = 0; from <= text.size() + 1; ++from) {
        ASSERT_EQ(found(set.find(text, from)), everyWordAtEveryStart(words, text, from)) << "from " << from;
      }
      std::vector<std::uint8_t> lengthAt(text.size());
      const std::size_t marked = set.markStarts(text, lengthAt);
      std::vector<std::uint8_t> inTurn(text.size());
      std::size_t places = 0;
      for (Found match = everyWordAtEveryStart(words, text, 0); match;
           match = everyWordAtEveryStart(words, text, match->first + 1), ++places) {
        inTurn[match->first] = static_cast<std::uint8_t>(match->second);
      }
      ASSERT_EQ(lengthAt, inTurn);
      ASSERT_EQ(marked, places);
    }
  }
}

// Below the root, a node whose children are close together has one for every byte between them, and the child for a
// byte that cannot follow is a copy of where the search goes on by the node's link. The random words above, over a few
// letters, seldom leave such a gap for the text to fill; these do, and the copy stands for a node with children.
TEST(WordSet, AByteBetweenTheChildrenOfANodeGoesOnWhereTheLinkLeads) {
  struct Case {
    std::vector<std::string_view> words;
    std::string_view text;
    Found first;
    std::vector<std::uint8_t> lengthAt;
  };
  const Case cases[] = {
      // "a" has children for b, c and d; the c goes on to "c", and the d to "cd".
      {{"ab", "ad", "cd"}, "acd", Found{{1, 2}}, {0, 2, 0}},
      // "xa" has children for b, c and d; the c goes on to "ac", through the link of "xa" to "a".
      {{"xab", "xad", "acd"}, "xacd", Found{{1, 3}}, {0, 3, 0, 0}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    const WordSet set{each.words};
    EXPECT_EQ(found(set.find(each.text)), each.first);
    std::vector<std::uint8_t> lengthAt(each.text.size());
    EXPECT_EQ(set.markStarts(each.text, lengthAt), 1u);
    EXPECT_EQ(lengthAt, each.lengthAt);
  }
}

TEST(WordSet, WithoutWordsFindsNothing) {
  const WordSet set{std::vector<std::string_view>{}};
  EXPECT_EQ(found(set.find("abc")), std::nullopt);
  EXPECT_EQ(found(set.find("")), std::nullopt);
  std::vector<std::uint8_t> lengthAt(3);
  EXPECT_EQ(set.markStarts("abc", lengthAt), 0u);
  EXPECT_EQ(lengthAt, std::vector<std::uint8_t>(3));
}

}  // namespace
}  // namespace korvath::text::detail
