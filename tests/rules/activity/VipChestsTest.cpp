/*
 * Checks how many chests a VIP level gets, with chests numbered from 1 and levels from 0. Level 0
 * has a true count of 0, while an unknown chest or level gives nullopt.
 */
#include "korvath/rules/activity/VipChests.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

TEST(VipChests, CountsGoByChestAndLevelFromZero) {
  const struct {
    std::int64_t chest;
    std::int64_t vipLevel;
    std::optional<std::int64_t> count;
  } cases[] = {{1, 0, 0}, {1, 1, 5}, {3, 12, 22}, {3, 13, {}}, {3, -1, {}}, {4, 1, {}}};
  for (const auto& each : cases) {
    EXPECT_EQ(vipChestCount(shipped<config::Act_12015Cfg>(1), each.chest, each.vipLevel), each.count)
        << "chest " << each.chest << ", level " << each.vipLevel;
  }
}

}  // namespace
}  // namespace korvath::rules
