#include "korvath/rules/activity/Catalogue.h"

#include <gmock/gmock.h>

#include "korvath/config/Rows.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Catalogue, LeadsToTheMainTableAndItsCompanions) {
  const struct {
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
    EXPECT_EQ(found->main, &each.main) << each.id;
    EXPECT_EQ(found->companions, each.companions) << each.id;
  }
}

TEST(Catalogue, SomeActivitiesHaveNoTable) {
  EXPECT_FALSE(tablesOf(shipped<ActivityCommonCfg>(), -1));

  const Tables edited = shippedTablesWith(R"("clientid": 12001)", R"("clientid": 12029)");
  EXPECT_FALSE(tablesOf(edited.get<ActivityCommonCfg>(), 1000));
}

TEST(Catalogue, ATierSelectsItsRowsInDisplayOrder) {
  EXPECT_THAT(keysOf(rowsOfTier(shipped<Act_12004Cfg>(), 3)), ElementsAre(22, 24, 17, 18, 19, 20, 21, 23));
  EXPECT_THAT(keysOf(rowsOfTier(shipped<Act_12153Cfg>(), 5)), ElementsAre(33, 34, 35, 36, 37, 38));
  for (const std::int64_t tier : {0, 3}) EXPECT_THAT(rowsOfTier(shipped<Act_12102Cfg>(), tier), IsEmpty());
}

}  // namespace
}  // namespace korvath::rules
