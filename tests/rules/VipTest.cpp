/*
 * Checks that gold gives the highest VIP level whose threshold it reaches: 49 is still level 0, 50
 * is level 1. Negative gold has no level, and the largest case exceeds 32 bits.
 */
#include "korvath/rules/Vip.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

TEST(Vip, ALevelStartsAtItsThreshold) {
  const struct {
    std::int64_t gold;
    std::optional<std::int64_t> level;
  } cases[] = {{-1, std::nullopt}, {0, 0}, {49, 0}, {50, 1}, {499, 1}, {500, 2}, {5'000'000'000, 12}};
  for (const auto& [gold, level] : cases) EXPECT_EQ(vipLevel(shipped<config::VIPdengjiCfg>(), gold), level) << gold;
}

}  // namespace
}  // namespace korvath::rules
