/*
 * Reads marked-up text in one walk from left to right and gives its pieces. At each position the
 * parser tries a line break, a colour code and an element; if none fits, one byte joins the
 * pending plain run. Each construct that fits first ends that run, so pieces keep the order of the
 * text. An element's content is split at `#`, and the function for its letter checks the fields.
 */
#include "korvath/text/Markup.h"

#include <charconv>
#include <cstddef>
#include <utility>

#include "korvath/config/JsonReader.h"
#include "korvath/text/Split.h"
#include "korvath/text/Tag.h"

namespace korvath::text {
namespace {

using config::detail::parseInteger;
using detail::leadingTag;
using detail::split;
using detail::Tag;
using Fields = std::vector<std::string_view>;

constexpr std::size_t kColorDigits = 6;

/// The colour, if `text` is the prefix and six hexadecimal digits.
std::optional<Color> parseColor(std::string_view text, std::string_view prefix) {
  // The exact length also turns away a code cut short by the end of the text, and makes sure that
  // the six digits read below exist.
  if (!text.starts_with(prefix) || text.size() != prefix.size() + kColorDigits) return std::nullopt;
  const char* const end = text.data() + text.size();
  Color color = 0;
  // Parsing stops at the first byte that is no hexadecimal digit, so `12g456` ends early and gives
  // no colour.
  if (std::from_chars(end - kColorDigits, end, color, 16).ptr != end) return std::nullopt;
  return color;
}

// Each of these gives none for fields that do not fit its element.

std::optional<MarkupPiece> styledLine(const Fields& fields) {
  // This case must return first, because the next line reads `fields[1]`. The first field is there
  // even for empty content, as `split` gives at least one piece.
  if (fields.size() == 1) return StyledLine{std::string{fields[0]}, std::nullopt};
  const auto color = parseColor(fields[1], "0x");
  if (fields.size() != 2 || !color) return std::nullopt;
  return StyledLine{std::string{fields[0]}, color};
}

std::optional<MarkupPiece> battleReportShare(const Fields& fields) {
  const auto number = parseInteger(fields[0]);
  if (fields.size() != 2 || !number) return std::nullopt;
  return BattleReportShare{*number, std::string{fields[1]}};
}

std::optional<MarkupPiece> arenaReportShare(const Fields& fields) {
  // The closing `#` makes an empty last field: `3#7#8#hi#` splits into five, the fifth being
  // empty.
  if (fields.size() != 5 || fields[0] != "3" || !fields.back().empty()) return std::nullopt;
  const auto first = parseInteger(fields[1]);
  const auto second = parseInteger(fields[2]);
  if (!first || !second) return std::nullopt;
  return ArenaReportShare{*first, *second, std::string{fields[3]}};
}

std::optional<MarkupPiece> link(const Fields& fields) {
  const auto number = parseInteger(fields[0]);
  if (fields.size() < 5 || fields.size() > 6 || !number || !fields.back().empty()) return std::nullopt;
  std::vector<std::int64_t> parameters;
  // Skips the number, the text and the empty last field: `5#go#1#2#` has five fields, and indexes
  // 2 and 3 give the parameters 1 and 2.
  for (std::size_t index = 2; index + 1 < fields.size(); ++index) {
    const auto parameter = parseInteger(fields[index]);
    if (!parameter) return std::nullopt;
    parameters.push_back(*parameter);
  }
  return Link{*number, std::string{fields[1]}, std::move(parameters)};
}

std::optional<MarkupPiece> element(char letter, const Fields& fields) {
  if (letter == 's') return styledLine(fields);
  if (letter == 'f') return battleReportShare(fields);
  if (letter == 'z') return arenaReportShare(fields);
  // `leadingTag` knows only `s`, `f`, `z` and `t`, so `t` is what remains.
  return link(fields);
}

/// The part of `text` before its first tag.
std::string_view beforeFirstTag(std::string_view text) {
  std::size_t at = text.find('<');
  while (at != std::string_view::npos && !leadingTag(text.substr(at))) at = text.find('<', at + 1);
  return text.substr(0, at);
}

class Parser {
 public:
  explicit Parser(std::string_view text) : rest_(text) {}

  std::vector<MarkupPiece> run() && {
    while (!rest_.empty()) {
      // A `take` that fails leaves the state as it was, so the next one starts from the same
      // position.
      if (takeLineBreak() || takeColorCode() || takeElement()) continue;
      plain_ += rest_.front();
      rest_.remove_prefix(1);
    }
    // No construct follows the last run to end it.
    endRun();
    return std::move(pieces_);
  }

 private:
  // Each `take` consumes its construct if the rest of the text begins with it, and tells whether it did.

  bool takeLineBreak() {
    if (!rest_.starts_with('\n')) return false;
    endRun();
    pieces_.emplace_back(LineBreak{});
    rest_.remove_prefix(1);
    return true;
  }

  bool takeColorCode() {
    const std::string_view code = rest_.substr(0, 1 + kColorDigits);
    const auto color = parseColor(code, "#");
    if (!color) return false;
    // The run must end before the colour changes, since it takes the colour current when it is
    // stored.
    endRun();
    color_ = color;
    rest_.remove_prefix(code.size());
    return true;
  }

  bool takeElement() {
    const auto opening = leadingTag(rest_);
    if (!opening || opening->closes) return false;
    const std::string_view content = beforeFirstTag(rest_.substr(opening->size()));
    const std::string_view behind = rest_.substr(opening->size() + content.size());
    const Tag closing{.letter = opening->letter, .closes = true};
    // The first tag behind the opening must close the same letter; finding no tag fails as well.
    // In `<s>a<s>b</s>` the first opening meets another, so `<s>a` becomes plain text and only `b`
    // is styled.
    if (leadingTag(behind) != closing) return false;

    auto piece = element(opening->letter, split(content, '#'));
    if (!piece) return false;
    endRun();
    pieces_.push_back(std::move(*piece));
    rest_ = behind.substr(closing.size());
    return true;
  }

  void endRun() {
    // Two constructs in a row leave nothing between them, and so no empty run. The exchange clears
    // the text for the next run.
    if (!plain_.empty()) pieces_.emplace_back(Run{std::exchange(plain_, {}), color_});
  }

  std::string_view rest_;
  std::string plain_;  ///< the run being read
  std::optional<Color> color_;
  std::vector<MarkupPiece> pieces_;
};

}  // namespace

std::vector<MarkupPiece> parseMarkup(std::string_view text) { return Parser{text}.run(); }

}  // namespace korvath::text
