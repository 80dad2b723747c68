/*
 * Tests the lookups behind achievements: which series are listed and in what order, which tiers a
 * counter has reached, and how many stages a point total opens. Most cases read the shipped
 * tables, so the expected keys and counts change with that data. Where the shipped rows would not
 * show a rule, a test builds its own table or row.
 */
#include "korvath/rules/Achievements.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <string>

#include "support/ShippedTables.h"
#include "support/TablesFrom.h"

namespace korvath::rules {
namespace {

using config::AchieveShowCfg;
using config::AchieveTypeCfg;
using testing::ElementsAre;

TEST(Achievements, SeriesAreListedWholeOrByCategory) {
  const auto& series = shipped<AchieveTypeCfg>();
  EXPECT_EQ(achievementSeries(series).size(), 40U);
  // Category 4 holds series 36 to 39, the ones whose progress is hidden further down.
  EXPECT_THAT(keysOf(achievementSeries(series, 4)), ElementsAre(36, 37, 38, 39));
  EXPECT_THAT(keysOf(achievementSeries(series, 2)),
              ElementsAre(17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 40));
  EXPECT_TRUE(achievementSeries(series, 5).empty());
}

TEST(Achievements, SeriesFollowTheirDisplayOrderAndNotTheirKeys) {
  // This tail closes the row's brace, so the two rows differ only in what comes before it. Row 2
  // has paixu 1 and row 1 has paixu 2, which puts key 2 first.
  const std::string rest = R"("typename": "", "typename_hw": 0, "iconid": "", "renwu": 0, "jindu": 1, "relateid": []})";
  const std::string json =
      R"({"1": {"paixu": 2, "type": 1, )" + rest + R"(, "2": {"paixu": 1, "type": 1, )" + rest + "}";
  const config::Tables tables = tablesFrom({{"AchieveTypeCfg", json}});
  EXPECT_THAT(keysOf(achievementSeries(tables.get<AchieveTypeCfg>())), ElementsAre(2, 1));
  EXPECT_THAT(keysOf(achievementSeries(tables.get<AchieveTypeCfg>(), 1)), ElementsAre(2, 1));
}

TEST(Achievements, SpecialSeriesHideTheirProgress) {
  for (const auto& series : shipped<AchieveTypeCfg>()) EXPECT_EQ(showsProgress(series), series.type != 4) << series.key;
}

TEST(Achievements, AnIdNamesItsSeries) {
  // The thousands of an id are its series: 1005 gives 1 and 40004 gives 40. With 999 that number
  // would be 0, which is no series, and a negative id is refused too.
  EXPECT_EQ(seriesOfAchievement(1005), 1);
  EXPECT_EQ(seriesOfAchievement(40004), 40);
  for (const std::int64_t id : {-1001, 0, 999}) EXPECT_EQ(seriesOfAchievement(id), std::nullopt) << id;
}

TEST(Achievements, ATierIsReachedAtItsTarget) {
  const auto reached = [](std::int64_t counter) {
    return keysOf(achievementsReached(shipped<AchieveShowCfg>(), shipped<AchieveTypeCfg>(1), counter));
  };
  // A counter equal to the target is enough: 19 reaches nothing and 20 the first tier. At 599
  // three tiers are reached, so the fourth target lies above that.
  EXPECT_THAT(reached(19), ElementsAre());
  EXPECT_THAT(reached(20), ElementsAre(1001));
  EXPECT_THAT(reached(599), ElementsAre(1001, 1002, 1003));
  EXPECT_THAT(reached(1500), ElementsAre(1001, 1002, 1003, 1004, 1005));
}

TEST(Achievements, ATierWithoutARowIsPassedOver) {
  AchieveTypeCfg series;
  // The result keeps the order of relateid, 1005 ahead of 1001, and leaves a missing row out
  // instead of ending there.
  series.relateid = {1005, 1006, 1001};
  EXPECT_THAT(keysOf(achievementsOf(shipped<AchieveShowCfg>(), series)), ElementsAre(1005, 1001));
}

TEST(Achievements, AStageOpensAtItsPoints) {
  // Each threshold is tried one point below and at its value: 199 and 200, 3099 and 3100. Points
  // beyond the seventh stage open nothing more.
  const struct {
    std::int64_t points;
    std::size_t stages;
  } cases[] = {{-1, 0}, {199, 0}, {200, 1}, {3099, 6}, {3100, 7}, {9000, 7}};
  for (const auto& [points, stages] : cases) {
    EXPECT_EQ(achievementStagesReached(shipped<config::AchieveStageCfg>(), points).size(), stages) << points;
  }
}

}  // namespace
}  // namespace korvath::rules
