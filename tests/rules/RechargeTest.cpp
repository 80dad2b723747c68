/*
 * Checks the recharge tiers of the shipped table: their display order, which differs from key
 * order, the gold they yield, and the lookup of a tier by its price.
 */
#include "korvath/rules/Recharge.h"

#include <gmock/gmock.h>

#include <limits>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using config::ChongZhiCfg;

TEST(Recharge, TiersAreListedInDisplayOrder) {
  EXPECT_THAT(keysOf(rechargeTiers(shipped<ChongZhiCfg>())), testing::ElementsAre(1, 2, 6, 5, 4, 3, 7, 8));
}

TEST(Recharge, ATierYieldsItsGoldAndItsBonus) { EXPECT_EQ(rechargeYield(shipped<ChongZhiCfg>(1)), 7330); }

TEST(Recharge, APriceFindsItsTierToTheCent) {
  const auto& tiers = shipped<ChongZhiCfg>();
  EXPECT_EQ(rechargeTierOfPrice(tiers, 0.99), tiers.find(3));
  // 9.99F widened to double is about 9.9899998, so comparing doubles exactly would miss the tier.
  EXPECT_EQ(rechargeTierOfPrice(tiers, static_cast<double>(9.99F)), tiers.find(8));
  // 9.98 and 10.0 are one cent off. Neither 1e300 nor NaN fits an integer number of cents, and
  // casting them would be undefined, so they must give null.
  for (const double price : {9.98, 10.0, -0.99, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(rechargeTierOfPrice(tiers, price), nullptr) << price;
  }
}

}  // namespace
}  // namespace korvath::rules
