/*
 * Checks rewards and chances that change from step to step. The two lookups count differently:
 * reward steps start at 0, chance steps at 1, and in both a step past the last gives nothing.
 */
#include "korvath/rules/activity/ChanceSteps.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

TEST(ChanceSteps, RewardStepsCountFromZero) {
  const auto& row = shipped<Act_12034Cfg>(1);
  EXPECT_EQ(rewardAtStep(row, 0), (Bundle{{24000040, 2}}));
  EXPECT_EQ(rewardAtStep(row, 6), (Bundle{{24000040, 8}}));
  EXPECT_EQ(rewardAtStep(row, 7), std::nullopt);
}

TEST(ChanceSteps, AnItemsChanceRisesFromStepOne) {
  Act_12043Cfg row = shipped<Act_12043Cfg>(2);
  // A list of one entry shows that a chance is not carried on: 77 holds at step 1, and step 2 has
  // none. For 24700147 the chance goes from 1000 at step 4 to 2000 at step 5.
  row.gailv_4 = {77};
  const struct {
    std::int64_t itemId;
    std::int64_t step;
    std::optional<std::int64_t> chance;
  } cases[] = {
      {24700147, 4, 1000}, {24700147, 5, 2000}, {24700147, 25, 6000}, {24700147, 26, {}},
      {24700147, 0, {}},   {24700002, 1, {}},   {24700004, 1, 77},    {24700004, 2, {}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(chanceAtStep(row, each.itemId, each.step), each.chance) << each.itemId << " at " << each.step;
  }
}

}  // namespace
}  // namespace korvath::rules
