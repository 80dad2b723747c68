/*
 * Checks parseMarkup against two tables of inputs. The first pairs well-formed texts with the
 * exact pieces they give, in order: coloured runs, line breaks, styled lines, links and report
 * shares. The second holds near misses, grouped by the form they resemble, which have to come back
 * whole.
 */
#include "korvath/text/Markup.h"

#include <gtest/gtest.h>

namespace korvath::text {
namespace {

using Pieces = std::vector<MarkupPiece>;

// No colour is nullopt, which differs from 0: `#000000` gives a run coloured 0.
MarkupPiece run(std::string text, std::optional<Color> color = std::nullopt) { return Run{std::move(text), color}; }

TEST(Markup, GivesThePiecesOfAText) {
  const struct {
    std::string_view text;
    // A colour holds for later runs too, across line breaks and styled lines, as for the `c` after
    // `<s>b</s>`. A colour with no text after it adds no piece.
    Pieces pieces;
  } cases[] = {
      {"", {}},
      {"a\n\n  b", {run("a"), LineBreak{}, LineBreak{}, run("  b")}},
      {"#ffcc0019:00", {run("19:00", 0xFFCC00)}},
      {"10%#5ADD2Ex#ffffff#3aff3f1、#000000", {run("10%"), run("x", 0x5ADD2E), run("1、", 0x3AFF3F)}},
      {"##000000a\n<s>b</s>c", {run("#"), run("a", 0), LineBreak{}, StyledLine{"b", std::nullopt}, run("c", 0)}},
      {"<s>1 < 2#0x698bb3</s>", {StyledLine{"1 < 2", 0x698BB3}}},
      {"<f>-7#123456</f>", {BattleReportShare{-7, "123456"}}},
      {"<z>3#123456#9007199254740993#won#</z>!", {ArenaReportShare{123456, 9007199254740993, "won"}, run("!")}},
      {"<t>1#go#2#3#</t><t>4##5#0#1003#</t>", {Link{1, "go", {2, 3}}, Link{4, "", {5, 0, 1003}}}},
      {"<s>a<s>b</s></s>", {run("<s>a"), StyledLine{"b", std::nullopt}, run("</s>")}},
      {"<s>a#ffcc00b</s>", {run("<s>a"), run("b</s>", 0xFFCC00)}},
  };
  for (const auto& [text, pieces] : cases) EXPECT_EQ(parseMarkup(text), pieces) << text;
}

TEST(Markup, WhatIsIllFormedIsPlainText) {
  const std::vector<std::string> groups[] = {
      {"#", "#ffcc0", "#ffcc0g", "#-fcc00", "#0xffcc00"},
      {"<", "<s", "<s>open", "<s>a</s", "</s>a</s>", "<s>a</f>", "<b>a</b>", "<S>a</S>"},
      {"<s>a#</s>", "<s>a#0x12345</s>", "<s>a#0x1234567</s>", "<s>a#0x123456#</s>"},
      {"<f></f>", "<f>1</f>", "<f>x#a</f>", "<f>1#a#b</f>"},
      {"<z>4#1#2#a#</z>", "<z>3#1#2#a</z>", "<z>3#1#2#a#b</z>", "<z>3#1##a#</z>", "<z>3#1x#2#a#</z>"},
      {"<t>1#a#2#</t>", "<t>1#a#2#3#4#5#</t>", "<t>1#a#2#3#4</t>", "<t>1#a#2#x#</t>", "<t>#a#2#3#</t>"},
      {"<f>9223372036854775808#a</f>"},
  };
  for (const auto& group : groups) {
    // One run with no colour, its signs kept. 9223372036854775808 is 2^63, one more than a signed
    // 64-bit number holds.
    for (const std::string& text : group) EXPECT_EQ(parseMarkup(text), Pieces{run(text)}) << text;
  }
}

}  // namespace
}  // namespace korvath::text
