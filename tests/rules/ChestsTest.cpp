/*
 * Tests the price of each chest opening in a set, paid in keys or in gems.
 */
#include "korvath/rules/Chests.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

TEST(Chests, ASetHasNineOpenings) {
  const auto& openings = shipped<config::BaoxiangCfg>();
  EXPECT_EQ(chestOpeningCost(openings, 1, ChestPayment::Keys), 1);
  EXPECT_EQ(chestOpeningCost(openings, 9, ChestPayment::Keys), 256);
  EXPECT_EQ(chestOpeningCost(openings, 9, ChestPayment::Gem), 900000);
  // Openings are numbered from 1 to 9, so the numbers on either side have no price.
  for (const std::int64_t opening : {0, 10}) {
    EXPECT_EQ(chestOpeningCost(openings, opening, ChestPayment::Gem), std::nullopt);
  }
}

}  // namespace
}  // namespace korvath::rules
