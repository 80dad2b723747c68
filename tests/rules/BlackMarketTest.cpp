/*
 * Tests how a black market offer is put together and bought from. VIP level and quality choose a
 * pool, each roll draws goods from a pool by weight, and the goods drawn are then filtered by the
 * player's level and VIP level and put in display order. Purchases are counted against a limit for
 * each of the goods.
 */
#include "korvath/rules/BlackMarket.h"

#include <gmock/gmock.h>

#include "support/Numbers.h"
#include "support/ShippedTables.h"
#include "support/TablesFrom.h"

namespace korvath::rules {
namespace {

using config::HeishiCfg;
using config::HSshangpinCfg;
using testing::ElementsAre;

// Keeps a refused draw, std::nullopt, apart from an offer that is merely empty.
std::optional<Numbers> drawn(std::int64_t level, std::int64_t vip, const std::vector<BlackMarketRoll>& rolls) {
  const auto offer = drawBlackMarketGoods(shipped<HSshangpinCfg>(), shipped<HeishiCfg>(), level, vip, rolls);
  return offer ? std::optional{keysOf(*offer)} : std::nullopt;
}

TEST(BlackMarket, EveryVipLevelHasAPoolOfEachQuality) {
  const auto& pools = shipped<HeishiCfg>();
  for (std::int64_t vip = 0; vip <= 12; ++vip) {
    // Thirteen VIP levels, 0 to 12, take keys 1 to 13 for quality 1 and keys 14 to 26 for quality
    // 2. Comparing addresses shows that the table's own row is returned.
    EXPECT_EQ(blackMarketPool(pools, vip, 1), &pools.at(vip + 1));
    EXPECT_EQ(blackMarketPool(pools, vip, 2), &pools.at(vip + 14));
  }
  // Worked out from the key alone, VIP 13 of quality 1 would land on key 14, the pool of quality 2
  // for VIP 0.
  EXPECT_EQ(blackMarketPool(pools, 13, 1), nullptr);
  EXPECT_EQ(blackMarketPool(pools, 0, 3), nullptr);
}

TEST(BlackMarket, AChanceCountsAgainstThePoolsOwnTotal) {
  // Pools 19 and 20 are those of quality 2 for VIP 5 and 6. Goods 5 weigh 10000 in both, but the
  // totals differ, so the odds do too.
  EXPECT_EQ(goodsChance(shipped<HeishiCfg>(19), 5), (Chance{10000, 18000}));
  EXPECT_EQ(goodsChance(shipped<HeishiCfg>(20), 5), (Chance{10000, 20000}));
  // Goods that are not in a pool have a chance of 0 there, while an empty pool has no chance to
  // give at all.
  EXPECT_EQ(goodsChance(shipped<HeishiCfg>(19), 3), (Chance{0, 18000}));
  EXPECT_EQ(goodsChance(HeishiCfg{}, 5), std::nullopt);
}

TEST(BlackMarket, AnOfferIsShownInDisplayOrderWithoutUnknownGoods) {
  EXPECT_THAT(keysOf(blackMarketGoods(shipped<HSshangpinCfg>(), {8, 6, 1, 5})), ElementsAre(5, 1, 8));
}

TEST(BlackMarket, RollsDrawAnOffer) {
  EXPECT_EQ(drawn(50, 6, {{1, 19999}, {2, 8000}, {2, 10000}}), (Numbers{5, 3, 27}));
  // Goods 5 hold 10000 of this pool's 18000, the rolls from 8000 to 17999. Both ends draw them,
  // and the offer lists them once.
  EXPECT_EQ(drawn(50, 5, {{2, 8000}, {2, 17999}}), Numbers{5}) << "drawn twice";
  // In this case and the two after it a draw that cannot be offered is dropped and not rolled
  // again, so the offer gets shorter.
  EXPECT_EQ(drawn(50, 0, {{1, 1999}, {1, 2000}}), Numbers{8}) << "goods 7 has no row";
  EXPECT_EQ(drawn(50, 2, {{2, 0}, {2, 5000}}), Numbers{1}) << "goods 2 asks for VIP 3";
  EXPECT_EQ(drawn(40, 2, {{2, 0}, {2, 8000}}), Numbers{1}) << "goods 5 asks for level 50";
  // Rolls start at 0, so a roll equal to the total is out of range and refuses the offer.
  EXPECT_EQ(drawn(50, 5, {{2, 18000}}), std::nullopt);
  EXPECT_EQ(drawn(50, 13, {{1, 0}}), std::nullopt);
}

TEST(BlackMarket, GoodsThatMustShowNeedNoDrawButKeepTheirGates) {
  const config::Tables tables = tablesFrom({{"HSshangpinCfg", R"({
    "1": {"id": 1, "quality": 1, "quantity": 1, "heishi_max": 1, "pay_type": 1, "price": 1, "ex_price": 2,
          "paixu": 1, "lvl": 20, "viplvl": 0, "mustshow": 1}})"}});
  const auto& goods = tables.get<HSshangpinCfg>();
  EXPECT_THAT(keysOf(drawBlackMarketGoods(goods, shipped<HeishiCfg>(), 20, 0, {}).value()), ElementsAre(1));
  // One level short of lvl 20 the goods are left out, but the result is still an offer, only an
  // empty one.
  EXPECT_THAT(keysOf(drawBlackMarketGoods(goods, shipped<HeishiCfg>(), 19, 0, {}).value()), ElementsAre());
}

TEST(BlackMarket, GoodsCanBeBoughtUpToTheirLimit) {
  const auto& goods = shipped<HSshangpinCfg>(11);
  // One purchase made and two left puts the limit at 3.
  EXPECT_EQ(purchasesLeft(goods, 1), 2);
  EXPECT_EQ(nextPurchase(goods, 2), (BlackMarketPurchase{2, 500000, {24000023, 2000}}));
  // The argument counts purchases already made, so 3 has used up the limit, and -1 is no count.
  for (const std::int64_t made : {-1, 3, 4}) EXPECT_EQ(nextPurchase(goods, made), std::nullopt) << made;
}

}  // namespace
}  // namespace korvath::rules
