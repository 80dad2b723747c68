/*
 * Checks which text a lookup gives for the current language, and what it gives when there is none.
 * The first tests read the shipped tables. Those on the Twins fixture use small tables made from
 * JSON, whose twins cover a plain text, a list, an empty text and a missing row, so that each way
 * of falling back to the source shows.
 */
#include "korvath/text/Texts.h"

#include <gmock/gmock.h>

#include <type_traits>

#include "korvath/config/rows/Campaign.h"
#include "korvath/config/rows/Chat.h"
#include "support/ShippedTables.h"
#include "support/TablesFrom.h"

namespace korvath::text {
namespace {

using config::TextId;
using testing::ElementsAre;

static_assert(!std::is_constructible_v<Texts, const config::Tables&, Locale>, "a temporary locale would dangle");
static_assert(!std::is_constructible_v<Texts, config::Tables, const Locale&>, "temporary tables would dangle");

TEST(Texts, EachLookupReadsTheCurrentLanguage) {
  Locale locale{.ABROAD = true, .LANGUAGE = Language::English};
  const Texts texts{shippedTables(), locale};
  const auto lookUp = [&] {
    return std::vector{texts.byId(110002), texts.ui(1002), texts.ui("1002"), texts.server(9002002),
                       texts.string("safelock_8")};
  };
  // Taken before the switch but compared after it: a text already looked up must not change with
  // the language.
  const auto english = lookUp();
  locale.LANGUAGE = Language::French;
  EXPECT_THAT(lookUp(), ElementsAre("Usine de chars", "Carnaval", "Carnaval", "7,5 Heures", "Question :"));
  EXPECT_THAT(english, ElementsAre("Tank Factory", "Carnival", "Carnival", "7.5 Hours", "Question:"));

  locale.LANGUAGE = Language{103};
  // With no texts for the language, byId and string give nothing, while ui and server still give
  // the Chinese.
  EXPECT_THAT(lookUp(), ElementsAre(std::nullopt, "嘉年华", "嘉年华", "7.5小时", std::nullopt));
}

TEST(Texts, AnUnknownIdOrKeyHasNoText) {
  const Locale locale;
  const Texts texts{shippedTables(), locale};
  EXPECT_EQ(texts.byId(0), std::nullopt);
  EXPECT_EQ(texts.ui(110001), std::nullopt);
  EXPECT_EQ(texts.server(1001), std::nullopt);
  EXPECT_EQ(texts.string("update_tips31"), std::nullopt);
  // Only a whole number in range is an id. The last one is 2^64 + 1001, which would turn into 1001
  // if the parse wrapped round.
  for (const char* digits : {"", "1001x", " 1001", "18446744073709552617"}) EXPECT_EQ(texts.ui(digits), std::nullopt);
}

TEST(Texts, AChaptersDropsTakeTheirLabelsFromOneTwin) {
  const Locale locale{.ABROAD = true, .LANGUAGE = Language::English};
  const Texts texts{shippedTables(), locale};
  const auto& chapter = shipped<config::ZhangJieCfg>(1);
  // The member pointer picks the field of each drop that a part of the twin's text replaces, in
  // order.
  EXPECT_THAT(texts.of(chapter.zhangjiejiangli, &config::DropLabel::label, chapter.zhangjiejiangli_hw),
              ElementsAre("EXP", "Skill Book"));
}

/// English texts for two twins, and a third twin that has none.
class Twins : public testing::Test {
 protected:
  // Only name_104, the English column, gets the text. The `-` in the others would show up if a
  // lookup read the wrong language.
  static std::string row(const std::string& english) {
    return R"({"name_101": "-", "name_102": "-", "name_104": ")" + english +
           R"(", "name_105": "-", "name_106": "-", "name_107": "-", "name_108": "-"})";
  }

  const config::Tables tables = tablesFrom({
      {"PZdescCfg", R"({"1": )" + row("one") + R"(, "2": )" + row("a||c") + R"(, "3": )" + row("") + "}"},
      {"BangZhuXinXiCfg", R"({"1": {"bangzhu": "源", "bangzhu_hw": 1}, "2": {"bangzhu": "源", "bangzhu_hw": 0}})"},
      {"lexiconconfig", R"({"enNameCfg": [], "NameCfg": ["x", "y"]})"},
  });
  const Locale locale{.ABROAD = true, .LANGUAGE = Language::English};
  // Comes after tables and locale because it refers to both: members are constructed in this order
  // and destroyed in reverse.
  const Texts texts{tables, locale};
};

TEST_F(Twins, TheSourceShowsOnlyWhereTheTwinHasNoText) {
  // The twin wins even over an empty source or one that looks like an id.
  for (const char* source : {"源", "", "1"}) EXPECT_EQ(texts.of(source, TextId{1}), "one");
  // 0 stands for no twin, 3 has an empty text, and 4 has no row.
  for (const std::int64_t twin : {0, 3, 4}) EXPECT_EQ(texts.of("源", TextId{twin}), "源") << twin;
}

TEST_F(Twins, AListKeepsItsNumberOfTexts) {
  const std::vector<std::string_view> sources{"x", "y", "z"};
  // The empty middle part of `a||c` is kept. Dropping it would leave two texts for three sources.
  EXPECT_THAT(texts.of(sources, TextId{2}), ElementsAre("a", "", "c"));
  // Twin 1 has one text for three sources, so the whole source list is shown, not a mixture.
  for (const std::int64_t twin : {0, 1, 3, 4}) EXPECT_EQ(texts.of(sources, TextId{twin}), sources) << twin;

  using Labelled = std::pair<int, std::string_view>;
  const std::vector<Labelled> pairs{{7, "x"}};
  EXPECT_THAT(texts.of(pairs, &Labelled::second, TextId{1}), ElementsAre("one"));
}

TEST_F(Twins, AFieldIsFoundByItsName) {
  const auto& help = tables.get<config::BangZhuXinXiCfg>();
  EXPECT_EQ(texts.field(help, 1, "bangzhu"), "one");
  // Row 2 has 0 in bangzhu_hw, so its source is shown.
  EXPECT_EQ(texts.field(help, 2, "bangzhu"), "源");
  EXPECT_EQ(texts.field(help, 3, "bangzhu"), std::nullopt);
  // The field exists but holds a number, so it has no text. Likewise, a string field read as a
  // list below gives an empty list.
  EXPECT_EQ(texts.field(help, 1, "bangzhu_hw"), std::nullopt);
  EXPECT_THAT(texts.listField(help, 1, "bangzhu"), ElementsAre());

  // Fields without a twin.
  EXPECT_EQ(texts.field(shippedTables().load("res/abroad/config/GuoJiaYuYanCfg"), 106, "name"), "Deutsch");
  EXPECT_THAT(texts.listField(tables.load("res/config/common/lexiconconfig"), 1, "NameCfg"), ElementsAre("x", "y"));
}

}  // namespace
}  // namespace korvath::text
