/*
 * Checks how activity scores are worked out: boat tasks give points and points give a level, while
 * race rules turn amounts or weapons into points. Through these tests 0 means that nothing was
 * earned, and nullopt that the question itself doesn't fit.
 */
#include "korvath/rules/activity/Scoring.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>

#include "support/Numbers.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

TEST(Scoring, BoatTasksCountByKindWithinTheirTier) {
  const auto& tasks = shipped<Act_12050_RenWuCfg>();
  const AmountsByKind some{{1, 10'000'000}, {3, 99}};
  // Reaching a target exactly counts, and task 9 is found by its kind although it stands apart
  // from the first two.
  EXPECT_THAT(keysOf(boatTasksDone(tasks, 1, some)), testing::ElementsAre(1, 2, 9));
  EXPECT_EQ(boatPoints(tasks, 1, {{1, 20'000'000}, {2, 200'000}, {3, 1000}}), 360);
  EXPECT_EQ(boatPoints(tasks, 0, some), 0);
}

TEST(Scoring, TheBoatRisesALevelAtEachThreshold) {
  // Level 1 begins at exactly 100 points. Negative points stay at level 0, and 99,999 points stop
  // at level 10.
  const std::pair<std::int64_t, std::int64_t> cases[] = {{-1, 0}, {99, 0}, {100, 1}, {360, 2}, {3649, 9}, {99'999, 10}};
  for (const auto& [points, level] : cases) EXPECT_EQ(boatLevel(shipped<Act_12050Cfg>(1), points), level) << points;
}

TEST(Scoring, OnlyFullStepsOfAnAmountCount) {
  const auto& race = shipped<Act_12154Cfg>(1);
  const struct {
    std::int64_t rule;
    std::int64_t amount;
    std::optional<std::int64_t> points;
  } cases[] = {
      {1, 4'999'999, 0}, {1, 10'000'000, 10}, {3, 29, 160},      {6, 200'000, 10},
      {3, -10, {}},      {0, 1, {}},          {7, 11050001, {}},
  };
  for (const auto& [rule, amount, points] : cases) EXPECT_EQ(amountPoints(race, rule, amount), points) << rule;
  // A step of 0 can't be divided by, so the rule gives nullopt.
  EXPECT_EQ(amountPoints(Act_12154Cfg{.renwu_1 = {0}, .rwreward_1 = {5}}, 1, 1), std::nullopt);
  // Huge amounts must throw, since wrapped points would look like a real score.
  EXPECT_THROW(amountPoints(race, 2, kHuge), std::overflow_error);
}

TEST(Scoring, WeaponsScoreByTheirId) {
  const auto& race = shipped<Act_12154Cfg>(1);
  // Three weapons at 10 points each make 30.
  EXPECT_EQ(weaponPoints(race, 7, {12050001, 3}), 30);
  EXPECT_EQ(weaponPoints(race, 8, {14050002, 3}), 60);
  EXPECT_EQ(weaponPoints(race, 7, {11040001, 3}), 0);
  EXPECT_EQ(weaponPoints(race, 7, {12050001, -1}), std::nullopt);
  // Rules 2 and 9 don't score weapons, so they give nullopt, whereas an item that a weapon rule
  // doesn't count gives 0.
  for (const std::int64_t rule : {2, 9}) EXPECT_EQ(weaponPoints(race, rule, {1, 1}), std::nullopt) << rule;
}

}  // namespace
}  // namespace korvath::rules
