/*
 * Checks shop prices, purchase counts, listings and the gates of weekly goods against the shipped
 * tables. A count that makes no sense gives an empty optional, which callers can tell from a price
 * or a remainder of zero.
 */
#include "korvath/rules/Shop.h"

#include <gmock/gmock.h>

#include <vector>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using config::ShopCfg;
using config::ShopWeekLimitCfg;
using testing::ElementsAre;

TEST(Shop, ThePriceFallsAtEachLevelStep) {
  // Levels 39 and 40, and 59 and 60, show that a step applies from its own level on: 2800 falls to
  // 2240 at 40 and to 1120 at 60.
  const struct {
    std::int64_t item, level, price;
  } cases[] = {
      {22000030, 39, 2800}, {22000030, 40, 2240}, {22000030, 59, 2240},
      {22000030, 60, 1120}, {22000030, 99, 280},  {24000001, 99, 8},
  };
  for (const auto& [item, level, price] : cases) {
    EXPECT_EQ(unitPrice(shipped<ShopCfg>(item), level), price) << item << " at level " << level;
  }
}

TEST(Shop, APurchaseIsOfOneItemUpToTheMost) {
  const auto& goods = shipped<ShopCfg>(23000016);
  EXPECT_EQ(totalPrice(goods, 60, 100), 1500);
  for (const std::int64_t count : {-1, 0, 101}) EXPECT_EQ(totalPrice(goods, 60, count), std::nullopt) << count;
}

TEST(Shop, GoodsAreListedInDisplayOrder) {
  const auto tab = keysOf(shopTab(shipped<ShopCfg>(), 4));
  ASSERT_EQ(tab.size(), 18U);
  // The order is by display position, not by key, so 24000008 comes before 24000006.
  EXPECT_THAT(std::vector(tab.begin(), tab.begin() + 4), ElementsAre(24000008, 24000006, 24000007, 24000002));
  EXPECT_TRUE(shopTab(shipped<ShopCfg>(), 1).empty());
  EXPECT_EQ(weeklyGoods(shipped<ShopWeekLimitCfg>()).front()->key, 24500012);
}

TEST(Shop, WeeklyGoodsHaveGatesAndALimit) {
  const auto& goods = shipped<ShopWeekLimitCfg>(24700087);
  EXPECT_TRUE(isOnSale(goods, 38, 1));
  // Both gates must be met: 37 is one short on the first, and 0 on the next line one short on the
  // second.
  EXPECT_FALSE(isOnSale(goods, 37, 1));
  EXPECT_FALSE(isOnSale(goods, 38, 0));
  EXPECT_EQ(purchasesLeft(goods, 2), 3);
  // The limit is five; a player already past it has 0 left, not -1.
  EXPECT_EQ(purchasesLeft(goods, 6), 0);
  EXPECT_EQ(purchasesLeft(goods, -1), std::nullopt);
}

}  // namespace
}  // namespace korvath::rules
