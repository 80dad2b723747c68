/*
 * Checks that a printf-like pattern is filled from typed arguments or refused with an exact
 * message, and that share templates given a name full of markup characters still parse into the
 * expected pieces. The last test takes its templates from the shipped tables, so a change to those
 * rows can change what it must expect.
 */
#include "korvath/text/Format.h"

#include <gmock/gmock.h>

#include <limits>

#include "korvath/text/Markup.h"
#include "support/ShippedTables.h"

namespace korvath::text {
namespace {

using Arguments = std::vector<FormatArgument>;

TEST(Format, FillsPlaceholdersInOrder) {
  // An argument's own % signs are copied, not read as placeholders: %s%n comes out as it went in.
  // An int8_t prints as a number, not as a character.
  const struct {
    std::string_view pattern;
    Arguments arguments;
    std::string_view filled;
  } cases[] = {
      {"", {}, ""},
      {"(%d%%)", {42}, "(42%)"},
      {"%%d %s%s", {"%s%n", std::string{"!"}}, "%d %s%n!"},
      {"%d %d", {std::int8_t{-5}, std::numeric_limits<std::uint64_t>::max()}, "-5 18446744073709551615"},
      {"%s<s>%s</s>%s", {"<#a>", "<#b>", "<#c>"}, "<#a><s>b</s><#c>"},
  };
  for (const auto& [pattern, arguments, filled] : cases) EXPECT_EQ(format(pattern, arguments), filled);
}

TEST(Format, RefusesWhatDoesNotFit) {
  // Arguments are numbered from 1, and a missing one is reported in the same words as one of the
  // wrong type.
  const struct {
    std::string_view pattern;
    Arguments arguments;
    std::string error;
  } cases[] = {
      {"%d and %s", {1}, "the format needs a string as argument 2"},
      {"%s", {1}, "the format needs a string as argument 1"},
      {"%d", {"1"}, "the format needs an integer as argument 1"},
      {"%d%%", {1, 2}, "the format has no place for argument 2"},
      {"%n", {1}, "a % must be followed by d, s or another %"},
      {"10%", {}, "a % must be followed by d, s or another %"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { format(each.pattern, each.arguments); }, testing::ThrowsMessage<FormatError>(each.error));
  }
}

TEST(Format, ANameCannotForgeTheFieldsOrTagsOfAShareTemplate) {
  const std::string name = "A#1</z><t>";  // becomes A1/zt
  // The name loses its #, < and >, but the <f> argument of the last case keeps them and parses as
  // a BattleReportShare.
  const struct {
    std::int64_t key;
    Arguments arguments;
    std::vector<MarkupPiece> pieces;
  } cases[] = {
      {1, {7, name, "a", "b", "c", "d"}, {BattleReportShare{7, "A1/zt （a【b】进攻 c【d】成功，全歼敌军）"}}},
      {3, {123456, 8, name}, {ArenaReportShare{123456, 8, "竞技场挑战 A1/zt，大获全胜！"}}},
      {8, {1, name, 2}, {StyledLine{"快来帮我修复基地！", std::nullopt}, Link{1, "A1/zt", {2, 0, 1003}}}},
      {9, {1, name, 2, 3}, {StyledLine{"快来跟我一起干！", 0x698BB3}, Link{1, "A1/zt", {2, 3}}}},
      {10, {name, "<f>1#shown</f>"}, {StyledLine{"A1/zt向大家展示了", 0x97BBE5}, BattleReportShare{1, "shown"}}},
  };
  for (const auto& [key, arguments, pieces] : cases) {
    const std::string line = fillShareTemplate(shipped<config::ShareDescCfg>(key), arguments);
    EXPECT_EQ(parseMarkup(line), pieces) << line;
  }
}

}  // namespace
}  // namespace korvath::text
