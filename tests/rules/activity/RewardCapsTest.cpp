/*
 * Checks how many rewards are left under a cap, for tables with one cap and for tables with
 * several.
 */
#include "korvath/rules/activity/RewardCaps.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

TEST(RewardCaps, RewardsStopAtTheCap) {
  // With a cap of 10, nine kills leave 1, and a count at or past the cap leaves 0. A negative
  // count gives nullopt.
  const std::pair<std::int64_t, std::optional<std::int64_t>> cases[] = {{-1, {}}, {0, 10}, {9, 1}, {10, 0}, {11, 0}};
  for (const auto& [kills, left] : cases) EXPECT_EQ(rewardsLeft(shipped<Act_12093Cfg>(1), kills), left) << kills;
}

TEST(RewardCaps, SeveralCapsAreCountedFromOne) {
  EXPECT_EQ(rewardCaps(shipped<Act_12087Cfg>(1)), (RewardCaps{50, 5}));
  const auto& collection = shipped<Act_12184Cfg>(1);
  EXPECT_EQ(rewardsLeft(collection, 1, 2), 2);
  // Caps are numbered from 1 to 3 here, so 0 and 4 name none.
  for (const std::int64_t cap : {0, 4}) EXPECT_EQ(rewardsLeft(collection, 0, cap), std::nullopt) << cap;
}

}  // namespace
}  // namespace korvath::rules
