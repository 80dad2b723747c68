#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The markup of table texts and shared chat lines. How its pieces look on screen, and what a tap on one does, is up to
// the application.
//
// The pieces own their texts. `parseMarkup` keeps nothing between calls, so any number of threads may call it at once,
// and it refuses nothing: what is ill-formed is plain text.

namespace korvath::text {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Plain text of one colour, on one line. A colour code, `#` and exactly six hexadecimal digits, holds until the next
/// one, also across line breaks and elements.
struct Run {
  std::string text;            ///< never empty
  std::optional<Color> color;  ///< none before the first colour code

  bool operator==(const Run&) const = default;
};

/// A `\n` outside any element.
struct LineBreak {
  bool operator==(const LineBreak&) const = default;
};

/// `<s>text</s>` or `<s>text#0xRRGGBB</s>`
struct StyledLine {
  std::string text;
  std::optional<Color> color;

  bool operator==(const StyledLine&) const = default;
};

/// `<f>number#text</f>`
struct BattleReportShare {
  std::int64_t number = 0;
  std::string text;

  bool operator==(const BattleReportShare&) const = default;
};

/// `<z>3#first#second#text#</z>`
struct ArenaReportShare {
  std::int64_t first = 0;
  std::int64_t second = 0;
  std::string text;

  bool operator==(const ArenaReportShare&) const = default;
};

/// `<t>number#text#parameter#parameter#</t>`: something to tap.
struct Link {
  std::int64_t number = 0;
  std::string text;
  std::vector<std::int64_t> parameters;  ///< two or three

  bool operator==(const Link&) const = default;
};

using MarkupPiece = std::variant<Run, LineBreak, StyledLine, BattleReportShare, ArenaReportShare, Link>;

/// The pieces of a text, from left to right. Elements do not nest, and inside one `#` separates fields and starts no
/// colour code. Whatever is ill-formed is plain text, so any bytes are accepted, in time linear in their number.
std::vector<MarkupPiece> parseMarkup(std::string_view text);

}  // namespace korvath::text
