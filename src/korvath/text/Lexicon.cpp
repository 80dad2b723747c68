#include "korvath/text/Lexicon.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "korvath/config/JsonReader.h"
#include "korvath/config/rows/Texts.h"

namespace korvath::text {
namespace {

using config::lexiconconfig;
using detail::WordSet;

constexpr std::string_view kMask = "**";
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

/// `filter` looks this many bytes beyond the one at which a word starts.
constexpr std::size_t tempLen = 50;

/// `filter` relies on this form: masking shortens the text, and never makes a new word.
const std::vector<std::string_view>& checked(const std::vector<std::string_view>& words, std::string_view field) {
  for (std::size_t index = 0; index < words.size(); ++index) {
    const std::string_view word = words[index];
    if (word.size() > kMask.size() && word.find('*') == std::string_view::npos) continue;
    throw config::TableError{std::string{lexiconconfig::kModule.path} + ".json: row 1, field " + std::string{field} +
                             ": word " + std::to_string(index + 1) + ", " + config::detail::quoted(word) +
                             ", must have three bytes or more, and no *"};
  }
  return words;
}

std::vector<std::string_view> fittingTheWindow(const std::vector<std::string_view>& words) {
  std::vector<std::string_view> fitting;
  std::copy_if(words.begin(), words.end(), std::back_inserter(fitting),
               [](std::string_view word) { return word.size() <= 1 + tempLen; });
  return fitting;
}

/// In the order of their removal, each in one pass: an ideographic space that a later removal joins stays.
std::vector<std::string_view> forbiddenCharacters(const Locale& locale) {
  if (locale.ABROAD) return {"#", "\\"};
  return {kIdeographicSpace, " ", "#", "\\"};
}

std::string without(std::string_view text, std::string_view unwanted) {
  std::string kept;
  for (std::size_t at = text.find(unwanted); at != std::string_view::npos; at = text.find(unwanted)) {
    kept += text.substr(0, at);
    text.remove_prefix(at + unwanted.size());
  }
  kept += text;
  return kept;
}

/// One run of `filter`.
///
/// Replacing word after word would read the whole text once for each different word in it. But a mask only ever breaks
/// words and never makes one, so every place that could be masked is known from the start. Only the shortest word at a
/// place counts: it is met before any longer one, and whatever breaks it breaks those too.
class Masking {
 public:
  Masking(const WordSet& words, std::string_view text) : text_(text), struck_(text), wordLengthAt_(text.size()) {
    // Most texts hold no listed word, and the search for the first one tells so sooner than marking them all: with
    // g++ 12, filtering clean chat took a tenth longer when every text was marked from its start.
    const auto first = words.find(text);
    if (!first) return;
    words.markStarts(text.substr(first->start), std::span{wordLengthAt_}.subspan(first->start));
    for (std::size_t at = nextPlace(0); at < text.size(); at = nextPlace(at + 1)) placesOf_[wordAt(at)].push_back(at);
  }

  std::string run() && {
    std::string result;
    result.reserve(text_.size());
    std::size_t copied = 0;
    for (std::size_t at = nextPlace(0); at < text_.size(); at = nextPlace(std::max(at + 1, copied))) {
      if (hasWholeWordAt(at)) strikeEverywhere(wordAt(at));
      if (struck_[at] != '*') continue;  // a mask further right has broken this word
      result += text_.substr(copied, at - copied);
      result += kMask;
      copied = at + wordLengthAt_[at];
    }
    result += text_.substr(copied);
    return result;
  }

 private:
  /// Where the next word starts, at `from` or later; else the end of the text.
  std::size_t nextPlace(std::size_t from) const {
    while (from < text_.size() && wordLengthAt_[from] == 0) ++from;
    return from;
  }

  std::string_view wordAt(std::size_t at) const { return text_.substr(at, wordLengthAt_[at]); }

  bool hasWholeWordAt(std::size_t at) const { return std::string_view{struck_}.substr(at).starts_with(wordAt(at)); }

  /// Leaves the word whole nowhere, so it runs at most once for each word.
  void strikeEverywhere(std::string_view word) {
    for (const std::size_t at : placesOf_.at(word)) {
      if (hasWholeWordAt(at)) std::fill_n(&struck_[at], word.size(), '*');
    }
  }

  std::string_view text_;
  std::string struck_;  ///< the text with a `*` for each byte of a masked word, so that no place moves
  std::vector<std::uint8_t> wordLengthAt_;  ///< 0 where no word starts; the words fit the window, and so a byte
  detail::PlacesOfWords placesOf_;
};

}  // namespace

Lexicon::Words::Words(const std::vector<std::string_view>& words, std::string_view field)
    : all(checked(words, field)), windowed(fittingTheWindow(words)) {}

Lexicon::Lexicon(const config::Tables& tables, const Locale& locale)
    : locale_(locale),
      enNameCfg_(tables.get<lexiconconfig>().row().enNameCfg, "enNameCfg"),
      nameCfg_(tables.get<lexiconconfig>().row().NameCfg, "NameCfg"),
      errchar_(forbiddenCharacters(locale)) {}

Lexicon::Verdict Lexicon::isLegal(std::optional<std::string_view> text) const {
  const auto match = text ? currentWords().all.find(*text) : std::nullopt;
  if (!match) return {};
  return {.legal = false, .word = std::string{text->substr(match->start, match->length)}};
}

std::optional<std::string> Lexicon::filter(std::optional<std::string_view> text) const {
  if (!text) return std::nullopt;
  return Masking{currentWords().windowed, *text}.run();
}

std::optional<std::string> Lexicon::delErrorChar(std::optional<std::string_view> text) const {
  if (!text) return std::nullopt;
  std::string cleaned{*text};
  for (const std::string_view character : errchar_) cleaned = without(cleaned, character);
  return cleaned;
}

const Lexicon::Words& Lexicon::currentWords() const {
  const bool chinese = locale_.LANGUAGE == GameDef::FANTI || locale_.LANGUAGE == GameDef::JIANTI;
  return locale_.ABROAD && !chinese ? enNameCfg_ : nameCfg_;
}

}  // namespace korvath::text
