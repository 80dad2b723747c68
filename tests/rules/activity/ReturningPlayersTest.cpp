/*
 * Checks that a returning player gets the plan with the highest threshold of days away that has
 * been reached, among the plans of the player's type.
 */
#include "korvath/rules/activity/ReturningPlayers.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

TEST(ReturningPlayers, TakeThePlanOfTheLongestAbsenceReached) {
  const auto& plans = shipped<Act_12129Cfg>();
  const struct {
    std::int64_t type;
    std::int64_t daysAway;
    std::int64_t key;  // 0 for no plan
  } cases[] = {{1, 5, 4}, {1, 8, 5}, {1, 15, 6}, {1, 40, 7}, {0, 14, 1}, {0, 31, 3}, {0, -1, 0}, {2, 8, 0}};
  for (const auto& [type, daysAway, key] : cases) {
    // No plan has key 0, so find gives null there, which is also the answer expected for a
    // negative absence or an unknown type.
    EXPECT_EQ(returningPlayerPlan(plans, type, daysAway), plans.find(key)) << type << ", " << daysAway;
  }
  EXPECT_EQ(returningPlayerPlan(shipped<Act_12130Cfg>(), 1, 7), &shipped<Act_12130Cfg>(2));
}

}  // namespace
}  // namespace korvath::rules
