/*
 * Looks up a text's substrings in a set of words, from left to right and, at each start, from
 * short to long. isLegal stops at the first word met; filter masks that word throughout the text
 * and goes on over the changed text.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "korvath/text/Lexicon.h"

namespace korvath::text {

/// The word filter in its plainest form, which tries every substring: slow, and the measure of what `Lexicon` must
/// answer. The words must outlive it.
class LiteralLexicon {
 public:
  explicit LiteralLexicon(const std::vector<std::string_view>& words) : words_(words.begin(), words.end()) {}

  Lexicon::Verdict isLegal(std::string_view text) const {
    for (std::size_t first = 0; first < text.size(); ++first) {
      for (std::size_t last = first + 1; last < text.size(); ++last) {
        const std::string_view candidate = text.substr(first, last - first + 1);
        if (words_.contains(candidate)) return {false, std::string{candidate}};
      }
    }
    return {true, ""};
  }

  std::string filter(std::string text) const {
    const std::size_t lengthAtEntry = text.size();
    for (std::size_t first = 0; first < lengthAtEntry; ++first) {
      // The longest candidate has kWindow + 1 = 51 bytes. As masking may shorten text, a start at
      // or past its new end gets a bound of at most first + 1 and tries nothing.
      const std::size_t bound = std::min(first + 1 + kWindow, text.size());
      for (std::size_t last = first + 1; last < bound; ++last) {
        const auto word = words_.find(std::string_view{text}.substr(first, last - first + 1));
        // The word views the list, not text, so replacing text leaves it valid.
        if (word != words_.end()) text = maskedEverywhere(text, *word);
      }
    }
    return text;
  }

 private:
  static constexpr std::size_t kWindow = 50;

  static std::string maskedEverywhere(std::string text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 2)) {
      text.replace(at, word.size(), "**");
    }
    return text;
  }

  std::unordered_set<std::string_view> words_;
};

}  // namespace korvath::text
