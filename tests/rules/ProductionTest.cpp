/*
 * Checks the rules for ordering tanks: which ones the factory lists, how many may be ordered, and
 * what an order costs, takes and gives back. Most tests read shipped rows; those for odd data
 * change a copy of the first tank or build a row with a single field set. Bad input gives an empty
 * optional, whereas a sum too large for 64 bits throws.
 */
#include "korvath/rules/Production.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using config::BGCshengchanCfg;
using config::BGCshengjiCfg;
using config::BGCteshuCfg;

const BGCshengchanCfg& firstTank() { return shipped<BGCshengchanCfg>(11010001); }
const BGCshengchanCfg& lastTank() { return shipped<BGCshengchanCfg>(11050002); }

TEST(Production, TheFactoryListsTenTanks) {
  const auto list = factoryList(shipped<BGCshengchanCfg>());
  ASSERT_EQ(list.size(), 10U);
  EXPECT_EQ(list.front(), &firstTank());
  EXPECT_EQ(list.back(), &lastTank());
}

TEST(Production, OrdersGrowWithTheLevel) {
  const auto& limits = shipped<BGCteshuCfg>();
  // The pairs 19 and 20, and 29 and 30, sit on both sides of a change in the limit. For each level
  // the smallest and largest allowed counts pass, and the counts just outside them fail.
  const struct { std::int64_t level, most; } cases[] = {{1, 10}, {19, 10}, {20, 20}, {29, 40}, {30, 100}, {90, 100}};
  for (const auto& [level, most] : cases) {
    SCOPED_TRACE(level);
    for (const std::int64_t count : {std::int64_t{1}, most}) EXPECT_TRUE(isOrderAllowed(limits, level, count));
    for (const std::int64_t count : {std::int64_t{0}, most + 1}) EXPECT_FALSE(isOrderAllowed(limits, level, count));
  }
  // A level below the first band has no limits row, and without one even a single tank is refused.
  EXPECT_EQ(orderLimits(limits, 0), nullptr);
  EXPECT_FALSE(isOrderAllowed(limits, 0, 1));
}

TEST(Production, CostAndRefundCoverResourcesAndItems) {
  BGCshengchanCfg tank = firstTank();
  // Setting the item on a copy fixes the expected item counts: two per tank make 20 for ten tanks.
  tank.item = {{24000009, 2}};
  EXPECT_EQ(orderCost(tank, 10), (OrderCost{{1800, 900, 900, 70, 0}, {{24000009, 20}}}));
  // Four fifths come back, rounded down for each amount: three tanks cost 21 of the fourth
  // resource, and 16.8 becomes 16; of six items, 4.8 becomes 4.
  EXPECT_EQ(orderRefund(tank, 3), (OrderCost{{432, 216, 216, 16, 0}, {{24000009, 4}}}));
  EXPECT_EQ(orderRefund(lastTank(), 100).value().resources.iron, 243'200'000);
}

TEST(Production, TheSpeedBonusDividesTheTime) {
  EXPECT_EQ(orderSeconds(firstTank(), 10, shipped<BGCshengjiCfg>(0)), 60);
  EXPECT_EQ(orderSeconds(firstTank(), 10, shipped<BGCshengjiCfg>(1)), 58);
  EXPECT_EQ(orderSeconds(firstTank(), 10, shipped<BGCshengjiCfg>(4)), 50);
}

TEST(Production, GoldBuysOnlyWhatIsLacking) {
  const struct {
    Resources owned;
    std::optional<std::int64_t> gold;
  } cases[] = {
      {{}, 483},  // 171 + 114.3 + 171 + 26.6
      {{1800, 900, 900, 70}, 0},
      {{1799, 899, 899, 69}, 1},
      {{800, 9000, 9000, 9000}, 95},
      {{1800, 0, 900, 70}, 115},
      {{-1, 900, 900, 70}, std::nullopt},
  };
  for (const auto& [owned, gold] : cases) EXPECT_EQ(goldForLacking(firstTank(), 10, owned), gold);
}

TEST(Production, WhatHasNoPriceIsNotGivenAway) {
  BGCshengchanCfg tank = firstTank();
  // The player owns nothing here, so iron is lacking and its price matters. A zero or negative
  // price would make it free or pay the player, and 1e30 leads to an amount no int64 can hold.
  for (const double price : {0.0, -1.0, 1e30}) {
    tank.res_price.iron = price;
    EXPECT_EQ(goldForLacking(tank, 1, {}), std::nullopt) << price;
  }
  tank = firstTank();
  // Gems cannot be bought this way, so one lacking gem refuses the whole sum instead of being left
  // out of it.
  tank.gem = 1;
  EXPECT_EQ(goldForLacking(tank, 1, {}), std::nullopt);
}

TEST(Production, AnOddRowNeverPaysThePlayer) {
  BGCshengchanCfg tank = firstTank();
  // A refund is held between nothing and the full cost: too high a rate returns just what was
  // paid, and a negative one an empty OrderCost, not an empty optional.
  tank.cancel_return = 20000;
  EXPECT_EQ(orderRefund(tank, 3), orderCost(tank, 3));
  tank.cancel_return = -1;
  EXPECT_EQ(orderRefund(tank, 3), OrderCost{});

  EXPECT_EQ(orderCost({.copper = -1}, 1), std::nullopt);
  EXPECT_EQ(orderRefund({.item = {{24000009, -1}}}, 1), std::nullopt);
  EXPECT_EQ(orderSeconds({.time = -1}, 1, {}), std::nullopt);
  // The bonus divides the time, so one that takes away the whole speed must give no answer.
  EXPECT_EQ(orderSeconds(firstTank(), 1, {.speed_percent = -10000}), std::nullopt);
}

TEST(Production, ABadCountIsRefused) {
  EXPECT_EQ(orderCost(firstTank(), 0), std::nullopt);
  EXPECT_EQ(orderRefund(firstTank(), -1), std::nullopt);
  EXPECT_EQ(orderSeconds(firstTank(), 0, shipped<BGCshengjiCfg>(1)), std::nullopt);
  EXPECT_EQ(goldForLacking(firstTank(), 0, {}), std::nullopt);
  // The count itself is valid, since orderCost does not apply the level's limit; it is the
  // multiplication that overflows, and that throws.
  EXPECT_THROW(orderCost(lastTank(), std::int64_t{1} << 50), std::overflow_error);
}

}  // namespace
}  // namespace korvath::rules
