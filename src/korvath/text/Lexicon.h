#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/config/Tables.h"
#include "korvath/text/Locale.h"
#include "korvath/text/WordSet.h"

// The word filter: tests and cleans what players type.
//
// A `Lexicon` copies what it needs of the listed words as it is built, and refers to the tables no more; it refers to
// the application's `Locale`, which must outlive it. A constructor that throws leaves no filter behind; the word table
// stays loaded in the `Tables` if it loaded. Once built, a `Lexicon` never changes: from when it is handed to other
// threads (by starting them, or under a lock), any number of them may call it at once, as long as none changes the
// `Locale` meanwhile. Building one loads `lexiconconfig` through the `Tables`, a use of them like any other.

namespace korvath::text {

/// Tests and cleans what players type by the words of a table.
///
/// It works on bytes, folds no case and accepts any text. Its trie of the listed words links each node to where a
/// search goes on when a match fails, so `isLegal` reads each byte of a text once, and takes time in proportion to the
/// text's length whatever the words: over the whole text, not for each byte, since one byte may follow many links where
/// a match fails, but a search follows no more links than it reads bytes. `filter` first looks for the earliest listed
/// word of at most 51 bytes, as `isLegal` looks for any, and is done if there is none; else it reads the text again
/// from that word's start and marks every word from there, so that it reads up to 51 bytes twice, from that start to
/// where the first search stopped. It then reads each word found a few times, and finds its other places through a hash
/// that mixes in a secret drawn once a process, so that no table or text can choose words that share a bucket: its time
/// too is in proportion to the text's length. A `Lexicon` holds memory in proportion to the bytes of the listed words,
/// but many times them: it keeps each list in two tries, one of all its words and one of those that `filter` masks, and
/// a trie has, beside its root's 257, up to four nodes of 21 bytes for each byte of its words. Counted as glibc's
/// allocator lays out its blocks, over lists of up to 2,000 words of 3 to 200 bytes, of small letters, of printable
/// ASCII and of Chinese, one held 23,040 bytes with no words and 22 to 106 times the words' bytes beyond that: 192,768
/// bytes for the shipped lists, 55 times their 3,529 bytes. Building it took up to 1.8 times what it then held. The
/// tables' bound on memory covers the word table, not a `Lexicon`. `filter` takes more in proportion to the text's
/// length while it runs. The words are those of `lexiconconfig`, chosen anew at each call: `enNameCfg` in the overseas
/// build while the language is not Chinese, and `NameCfg` otherwise.
///
/// Call `delErrorChar` first. It turns `<#s>` into `<s>`, so it can make a listed word of a text that has passed:
///
///     std::optional<std::string> shown = lexicon.filter(lexicon.delErrorChar(typed));
class Lexicon {
 public:
  struct Verdict {
    bool legal = true;
    std::string word;  ///< the listed word that was found; empty for a legal text

    bool operator==(const Verdict&) const = default;
  };

  /// The locale must outlive this object; the tables need not. Throws `config::TableError` if the word table cannot be
  /// loaded, or if a listed word is shorter than three bytes or holds a `*`.
  Lexicon(const config::Tables& tables, const Locale& locale);
  Lexicon(const config::Tables&, const Locale&&) = delete;

  /// Finds the listed word that starts earliest; of those that start there, the shortest. An absent text is legal.
  Verdict isLegal(std::optional<std::string_view> text) const;

  /// The text with listed words of at most 51 bytes replaced by `**`. Of those, the word that `isLegal` would report is
  /// replaced everywhere at once, then the next, until none is left. So where two words overlap, the one that was met
  /// first anywhere in the text is masked, even if the other starts earlier at that place. An absent text stays absent.
  std::optional<std::string> filter(std::optional<std::string_view> text) const;

  /// The text without `#` and `\`; in the domestic build also without ideographic spaces and spaces. Each is removed
  /// in one pass from the left, in this order: the ideographic space, then the space, `#` and `\`; and what a removal
  /// brings together is not looked at again. So an ideographic space whose three bytes meet only once the bytes between
  /// them are removed stays in the text: `"\xE3#\x80\x80"` and `"\xE3\xE3\x80\x80\x80\x80"` both give U+3000. The
  /// other characters are single bytes, which no removal can make. What counts is the edition at the time this object
  /// was made. An absent text stays absent.
  std::optional<std::string> delErrorChar(std::optional<std::string_view> text) const;

 private:
  /// One list of words, checked, as each call searches it.
  struct Words {
    Words(const std::vector<std::string_view>& words, std::string_view field);

    detail::WordSet all;       ///< for `isLegal`
    detail::WordSet windowed;  ///< for `filter`: those that fit its window, so that no search looks further
  };

  const Words& currentWords() const;

  const Locale& locale_;
  Words enNameCfg_;
  Words nameCfg_;
  std::vector<std::string_view> errchar_;  ///< the forbidden characters, in the order of their removal
};

}  // namespace korvath::text
