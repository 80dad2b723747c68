/*
 * Checks the way from an activity's catalogue row to its tables, and to its texts. The row's
 * clientid names the main table, and companion tables hang on that; rows can then be selected by
 * tier. One test walks a whole range of ids, so adding or removing a shipped table there must be
 * matched by its expected counts. Tests that need data the shipped files lack load an edited copy.
 */
#include "korvath/rules/activity/Catalogue.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <utility>

#include "korvath/config/Rows.h"
#include "korvath/text/Texts.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Catalogue, LeadsToTheMainTableAndItsCompanions) {
  const struct {
    // Row 1000 and its table carry different numbers: its clientid is 12001, so it leads to
    // Act_12001Cfg.
    std::int64_t id;
    const Module& main;
    std::vector<const Module*> companions;
  } cases[] = {
      {1000, Act_12001Cfg::kModule, {}},
      {12142, Act_12142Cfg::kModule, {}},
      {12003, Act_12003Cfg::kModule, {&Act_12003JumpCfg::kModule}},
      {12031, Act_12031Cfg::kModule, {&Act_12031_SpecialCfg::kModule}},
      {12050, Act_12050Cfg::kModule, {&Act_12050_RankCfg::kModule, &Act_12050_RenWuCfg::kModule}},
  };
  for (const auto& each : cases) {
    const auto found = tablesOf(shipped<ActivityCommonCfg>(), each.id);
    ASSERT_TRUE(found) << each.id;
    // Modules are compared by address, so an equal path in another object would not pass.
    EXPECT_EQ(found->main, &each.main) << each.id;
    EXPECT_EQ(found->companions, each.companions) << each.id;
  }
}

TEST(Catalogue, EveryActivityWithATableIsItsOwnClient) {
  // Compares the whole folder, up to the last slash, so that res/abroad/config is not taken for
  // res/config.
  const auto inFolder = [](const Module* module, std::string_view folder) {
    return module->path.substr(0, module->path.rfind('/')) == folder;
  };
  std::vector<std::int64_t> withTable;
  std::vector<std::int64_t> mainUnderConfig;
  std::vector<std::string_view> companionsUnderConfig;
  std::size_t companions = 0;
  for (std::int64_t id = 12001; id <= 12206; ++id) {
    const ActivityCommonCfg* activity = shipped<ActivityCommonCfg>().find(id);
    const auto found = tablesOf(shipped<ActivityCommonCfg>(), id);
    if (!found) {
      const std::string name = "Act_" + std::to_string(id) + "Cfg";
      // An id without tables must really have none: a main table in either folder would mean that
      // the lookup missed it.
      EXPECT_FALSE(Module::find("res/abroad/config/" + name) || Module::find("res/config/" + name)) << id;
      continue;
    }
    EXPECT_EQ(activity->clientid, id);
    EXPECT_TRUE(activity->name_hw && (activity->namedesc_1_hw || id == 12001)) << id;
    withTable.push_back(id);
    if (inFolder(found->main, "res/config")) mainUnderConfig.push_back(id);
    companions += found->companions.size();
    for (const Module* companion : found->companions) {
      if (inFolder(companion, "res/config")) companionsUnderConfig.push_back(companion->path);
    }
  }
  // Of the 206 ids walked, 174 have a table. The exact counts keep the loop from passing when
  // lookups quietly fail.
  EXPECT_EQ(withTable.size(), 174U);
  EXPECT_EQ(companions, 10U);
  EXPECT_THAT(mainUnderConfig, ElementsAre(12142, 12147));
  EXPECT_THAT(companionsUnderConfig,
              ElementsAre("res/config/Act_12031_SpecialCfg", "res/config/Act_12062_ExchangeCfg"));
}

TEST(Catalogue, SomeActivitiesHaveNoTable) {
  EXPECT_FALSE(tablesOf(shipped<ActivityCommonCfg>(), -1));

  // The row is still there, but its new clientid leads to no table, and that alone is enough to
  // give nothing.
  const Tables edited = shippedTablesWith(R"("clientid": 12001)", R"("clientid": 12029)");
  EXPECT_FALSE(tablesOf(edited.get<ActivityCommonCfg>(), 1000));
}

TEST(Catalogue, EachTextFindsItsTwinByName) {
  // Row 1000 with a twin for its fifth tip, and a text for its seventh, which has no twin.
  const Tables tables{[](const std::string& path) {
    std::string json = directory(KORVATH_DATA_DIR)(path);
    // Only the catalogue file is changed; the other files, texts included, are passed on as
    // shipped.
    if (path.ends_with("/ActivityCommonCfg.json")) {
      for (const auto& [from, to] : {std::pair{R"("actTips_5_hw": 0, "actTips_5": "")",
                                               R"("actTips_5_hw": 840142, "actTips_5": "每天签到，领取丰厚奖励！")"},
                                     std::pair{R"("actTips_7": "")", R"("actTips_7": "签到")"}}) {
        // If the text sought is gone from the file, find returns npos and replace throws, so the
        // test cannot go on with unedited data. Only the first match is replaced.
        json.replace(json.find(from), std::string_view{from}.size(), to);
      }
    }
    return json;
  }};
  const text::Locale english{.ABROAD = true, .LANGUAGE = text::Language::English};
  const text::Texts texts{tables, english};
  // The table is loaded by its module because the text lookups take field names at run time; the
  // typed get below serves for reading a member directly.
  const AnyTable& catalogue = tables.load(ActivityCommonCfg::kModule);
  EXPECT_THAT(texts.listField(catalogue, 12001, "name"), ElementsAre("First Recharge Gift"));
  EXPECT_EQ(texts.field(catalogue, 1000, "namedesc_3"), "Check in every day for rich rewards!");
  // The twin with _hw wins over the Chinese text in the field itself. The seventh tip has no twin,
  // so its own text is returned untranslated, even for an English locale.
  EXPECT_EQ(texts.field(catalogue, 1000, "actTips_5"), "Check in every day for rich rewards!");
  EXPECT_EQ(texts.field(catalogue, 1000, "actTips_7"), "签到");
  EXPECT_EQ(texts.ui(tables.get<ActivityCommonCfg>().at(1000).btnnum), "Go");
}

TEST(Catalogue, ATierSelectsItsRowsInDisplayOrder) {
  // Display order may differ from key order: 22 and 24 come before 17.
  EXPECT_THAT(keysOf(rowsOfTier(shipped<Act_12004Cfg>(), 3)), ElementsAre(22, 24, 17, 18, 19, 20, 21, 23));
  EXPECT_THAT(keysOf(rowsOfTier(shipped<Act_12153Cfg>(), 5)), ElementsAre(33, 34, 35, 36, 37, 38));
  // A tier that no row belongs to gives an empty list, not an error.
  for (const std::int64_t tier : {0, 3}) EXPECT_THAT(rowsOfTier(shipped<Act_12102Cfg>(), tier), IsEmpty());
}

}  // namespace
}  // namespace korvath::rules
