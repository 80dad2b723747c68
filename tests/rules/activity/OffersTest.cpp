/*
 * Checks offers: what a purchase costs, what list price is shown beside it, how often it may be
 * made and at which hours. Rows and packs of many tables become one Offer form through offerOf,
 * findOffer or flashSaleOffers. purchasePrice, purchasesLeft and canBuy then work on that form
 * together with a Buyer, who carries past purchases, hour and VIP level. A price can also lead on
 * to a recharge tier.
 */
#include "korvath/rules/activity/Offers.h"

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "korvath/rules/Limits.h"
#include "korvath/rules/Price.h"
#include "korvath/rules/Recharge.h"
#include "support/Numbers.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

// Builds the expected price in whole cents, so money is compared as integers.
constexpr Price cents(std::int64_t amount) { return {Currency::Cents, amount}; }

template <class Row>
Offer offerAt(std::int64_t key) {
  return offerOf(shipped<Row>(key));
}

template <class Row>
Offer packAt(std::int64_t number, std::int64_t step = 1) {
  // Reads row 1 of the table. If the pack or step is missing, value() throws and the test fails
  // while its cases are being built.
  return findOffer(shipped<Row>(1), number, step).value();
}

TEST(Offers, EveryTableChargesItsPaidPriceAndShowsItsListPrice) {
  // An empty shown price means that nothing is displayed beside the paid one. Row 25 of Act_12153
  // does show one, although it equals what is paid. The pack of Act_12049 costs 0 gold and still
  // has a price, which differs from having none.
  const struct {
    const char* name;
    Offer offer;
    Price paid;
    std::optional<Price> shown;
    std::int64_t limit;
    ItemPair firstItem;
  } cases[] = {
      {"12004", offerAt<Act_12004Cfg>(17), inGold(1988), inGold(2800), 1, {22000030, 1}},
      {"12011", offerAt<Act_12011Cfg>(2), inGold(3000), {}, kNoLimit, {14040001, 100}},
      {"12019", offerAt<Act_12019Cfg>(1), inGold(2880), inGold(9600), 3, {24000082, 1}},
      {"12039", offerAt<Act_12039_ExchangeCfg>(3), inGold(960), {}, 3, {22000029, 1}},
      {"12046", offerAt<Act_12046Cfg>(8), inGold(60), {}, 1, {24000131, 1}},
      {"12049", packAt<Act_12049Cfg>(1), inGold(0), {}, 1, {24700015, 1}},
      {"12055", offerAt<Act_12055_ExchangeCfg>(16), inGold(75), {}, 250, {21600001, 1}},
      {"12062", offerAt<Act_12062_ExchangeCfg>(4), inGold(380), {}, 5, {22000028, 1}},
      {"12074", offerAt<Act_12074Cfg>(101), inGold(75), inGold(300), 1, {11030001, 100}},
      {"12086", offerAt<Act_12086Cfg>(1), inGold(360), inGold(480), 2, {24000008, 1}},
      {"12089", packAt<Act_12089Cfg>(5, 6), inGold(6480), {}, kNoLimit, {20000002, 100000000}},
      {"12098", packAt<Act_12098Cfg>(1, 1), inGold(128), inGold(500), kNoLimit, {24700041, 1}},
      {"12099", offerAt<Act_12099Cfg>(2), inGold(500), {}, kNoLimit, {24700146, 1}},
      {"12101", packAt<Act_12101Cfg>(2), cents(499), {}, kNoLimit, {kGold, 300}},
      {"12111", packAt<Act_12111Cfg>(4, 8), inGold(48), inGold(500), 40, {24000009, 1000}},
      {"12113", packAt<Act_12113Cfg>(7, 2), inGold(100), {}, kNoLimit, {24700088, 3}},
      {"12117", packAt<Act_12117Cfg>(2), inGold(998), {}, kNoLimit, {24700179, 1}},
      {"12121", offerAt<Act_12121Cfg>(1), inGold(98), {}, 3, {24700162, 5}},
      {"12123", offerAt<Act_12123Cfg>(1), inGold(500), {}, 7, {24700180, 1}},
      {"12124", packAt<Act_12124Cfg>(1, 1), inGold(128), inGold(350), kNoLimit, {24410014, 1}},
      {"12131", packAt<Act_12131Cfg>(1), cents(99), {}, kNoLimit, {kGold, 100}},
      {"12138", packAt<Act_12138Cfg>(2, 4), inGold(1488), inGold(4000), kNoLimit, {24000029, 48}},
      {"12139", packAt<Act_12139Cfg>(1), inGold(98), {}, 3, {24700191, 5}},
      {"12153", offerAt<Act_12153Cfg>(25), inGold(1000), inGold(1000), 1, {24000098, 1}},
      {"12158", packAt<Act_12158Cfg>(2), cents(499), {}, kNoLimit, {24000002, 2}},
      {"12202", packAt<Act_12202Cfg>(3), cents(1499), cents(3999), kNoLimit, {100000001, 1}},
  };
  for (const auto& expected : cases) {
    // Names the table in the messages of the checks below, which would otherwise look alike.
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(purchasePrice(expected.offer), expected.paid);
    EXPECT_EQ(expected.offer.listPrice, expected.shown);
    EXPECT_EQ(expected.offer.limit, expected.limit);
    EXPECT_EQ(expected.offer.goods.at(0), expected.firstItem);
  }
}

TEST(Offers, EachPurchasePaysItsOwnShareRoundedUp) {
  // Row 33 gets dearer with each share: 210 at first, 315 for the fourth purchase and 525 for the
  // tenth, and the eleventh has no price. Purchases count from 1, so number 0 has none either.
  const struct {
    std::int64_t key;
    std::int64_t nth;
    std::optional<Price> price;
  } cases[] = {{33, 1, inGold(210)}, {33, 4, inGold(315)}, {33, 10, inGold(525)}, {33, 11, {}},
               {12, 2, inGold(158)}, {12, 3, {}},          {12, 0, {}},           {19, 1, inGold(38)},
               {20, 1, inGold(88)},  {45, 5, inGold(10)}};
  for (const auto& [key, nth, price] : cases) {
    EXPECT_EQ(purchasePrice(offerAt<Act_12153Cfg>(key), nth), price) << key << ", purchase " << nth;
  }
}

TEST(Offers, TheDiscountShopAsksItsPercentOfEachPurchase) {
  // The same row can be sold once or many times: row 1 has no second price, while row 6 still asks
  // 4 gold for its fiftieth purchase.
  const struct {
    std::int64_t key;
    std::int64_t nth;
    std::optional<Price> price;
  } cases[] = {{1, 1, inGold(198)},
               {1, 2, {}},
               {22, 1, inGold(498)},
               {25, 1, inGold(1000)},
               {33, 4, inGold(315)},
               {40, 10, inGold(525)},
               {40, 11, {}},
               {45, 5, inGold(10)},
               {12, 2, inGold(158)},
               {6, 50, inGold(4)},
               {6, 0, {}}};
  for (const auto& [key, nth, price] : cases) {
    EXPECT_EQ(purchasePrice(offerAt<Act_12004Cfg>(key), nth), price) << key << ", purchase " << nth;
  }
  // The keys have a gap, so rows cannot be walked by counting up.
  EXPECT_FALSE(shipped<Act_12004Cfg>().contains(16));
  for (const std::int64_t tier : {0, 8}) EXPECT_TRUE(rowsOfTier(shipped<Act_12004Cfg>(), tier).empty()) << tier;
}

TEST(Offers, APurchaseNeedsItsHourAndRoomUnderBothLimits) {
  const Offer flash = offerAt<Act_12074Cfg>(101);
  // The row allows 50 purchases across the server, so after 49 there is room for one. Its sale
  // starts at hour 12, and 23 is the last hour that counts.
  EXPECT_TRUE(canBuy(flash, {.serverPurchases = 49, .hour = 12}));
  EXPECT_TRUE(canBuy(flash, {.hour = 23}));
  // Each buyer breaks one rule: too early, past the day's end, own limit used up, server limit
  // used up, or a negative count.
  for (const Buyer& refused : {Buyer{.hour = 11}, Buyer{.hour = 24}, Buyer{.purchases = 1, .hour = 12},
                               Buyer{.serverPurchases = 50, .hour = 12}, Buyer{.purchases = -1, .hour = 12},
                               Buyer{.serverPurchases = -1, .hour = 12}}) {
    EXPECT_FALSE(canBuy(flash, refused));
  }

  const Offer allDay = offerAt<Act_12074Cfg>(201);
  EXPECT_TRUE(canBuy(allDay, {}));
  // After 5 purchases 15 are left, so the own limit is 20. A million purchases on the server take
  // nothing away, as this row has no server limit.
  EXPECT_EQ(purchasesLeft(allDay, {.purchases = 5, .serverPurchases = 1000000}), 15);
  EXPECT_EQ(purchasesLeft(offerAt<Act_12046Cfg>(1), {.serverPurchases = 100000}), 0);
  // With a past count as high as kNoLimit there is no room left for another purchase.
  EXPECT_FALSE(canBuy(offerAt<Act_12099Cfg>(1), {.purchases = kNoLimit}));
}

TEST(Offers, AShopSellsTheRowsOfItsTierWhoseHourHasCome) {
  const auto& shop = shipped<Act_12074Cfg>();
  // The list grows through the day, from 8 rows at hour 11 to 16 at hour 12 and 24 at hour 18.
  // Rows whose hour is still to come are left out.
  EXPECT_THAT(keysOf(rowsOnSale(shop, 2, 11)), testing::ElementsAre(209, 210, 211, 212, 213, 214, 215, 216));
  EXPECT_EQ(rowsOnSale(shop, 2, 12).size(), 16U);
  EXPECT_EQ(rowsOnSale(shop, 2, 18).size(), 24U);
  EXPECT_TRUE(rowsOnSale(shop, 3, 18).empty());
}

TEST(Offers, SomeCountsOutliveAReset) {
  // The flag goes by row and not by table: in Act_12153 row 7 keeps its count while row 6 starts
  // anew. Key 7 of another table resets, so the key alone does not decide it.
  EXPECT_FALSE(offerAt<Act_12004Cfg>(7).resets);
  EXPECT_FALSE(offerAt<Act_12153Cfg>(7).resets);
  EXPECT_TRUE(offerAt<Act_12153Cfg>(6).resets);
  EXPECT_TRUE(offerAt<Act_12062_ExchangeCfg>(7).resets);
}

TEST(Offers, AFlashSaleOfTheMallLastsItsHours) {
  // Taken as a copy, since the list of offers is a temporary.
  const Offer last = flashSaleOffers(shipped<Act_12111Cfg>(1)).back();
  // Compares the whole Offer, so fields that are not named here must hold their defaults.
  EXPECT_EQ(last, (Offer{.number = 4,
                         .step = 8,
                         .goods = {{21600004, 100}},
                         .prices = {inGold(1198)},
                         .listPrice = inGold(2000),
                         .limit = 50,
                         .hours = {21, 23}}));
  EXPECT_TRUE(isOnSaleAt(last, 22));
  // The second hour is the end and is no longer part of the sale: {21, 23} covers 21 and 22.
  EXPECT_FALSE(isOnSaleAt(last, 23));
}

TEST(Offers, APlanIsBoughtOnceForGoldOrMoney) {
  // Plan 1 costs gold, has no goods and needs VIP level 2. Plan 2 is paid in money, gives 600 gold
  // and asks for no level.
  EXPECT_EQ(offerAt<Act_12007Cfg>(1), (Offer{.prices = {inGold(488)}, .limit = 1, .vipLevel = 2}));
  EXPECT_FALSE(canBuy(offerAt<Act_12007Cfg>(1), {.vipLevel = 1}));
  EXPECT_TRUE(canBuy(offerAt<Act_12007Cfg>(1), {.vipLevel = 2}));
  EXPECT_EQ(offerAt<Act_12007Cfg>(2), (Offer{.goods = {{kGold, 600}}, .prices = {cents(999)}, .limit = 1}));

  Act_12007Cfg roundSum = shipped<Act_12007Cfg>(2);
  // The cost can be an integer as well as a fraction. 10 still means whole units of money and
  // becomes 1000 cents, not 10 cents or 10 gold.
  roundSum.cost = std::int64_t{10};
  EXPECT_EQ(purchasePrice(offerOf(roundSum)), cents(1000));
}

TEST(Offers, APriceLeadsToItsRechargeTier) {
  const auto& tiers = shipped<ChongZhiCfg>();
  const Price giftPack = purchasePrice(offerAt<LibaorewardCfg>(100105)).value();
  EXPECT_EQ(giftPack, (Price{Currency::RechargedGold, 980}));

  const ChongZhiCfg* tier = rechargeTierOfPrice(tiers, giftPack);
  // An ASSERT, because the pointer is followed in the next check.
  ASSERT_NE(tier, nullptr);
  EXPECT_EQ(tier->cost, 14.99);
  // Two prices lead to the same tier, 980 in recharged gold and 1499 in cents. The currency is
  // part of the match, so swapping the two amounts finds nothing.
  EXPECT_EQ(rechargeTierOfPrice(tiers, cents(1499)), tier);
  EXPECT_EQ(rechargeTierOfPrice(tiers, cents(980)), nullptr);
  EXPECT_EQ(rechargeTierOfPrice(tiers, inGold(1499)), nullptr);
}

TEST(Offers, AnOddRowSellsNothingForFree) {
  Act_12153Cfg goods = shipped<Act_12153Cfg>(33);
  // After 2 purchases the third share decides. It is absent in the first two lists, 0 in the third
  // and negative in the last, and none of these may turn into a free sale.
  for (const auto& shares : std::vector<std::vector<std::int64_t>>{{}, {30, 35}, {30, 35, 0}, {30, 35, -40}}) {
    goods.saleoff = shares;
    EXPECT_FALSE(canBuy(offerOf(goods), {.purchases = 2}));
  }
  EXPECT_FALSE(canBuy(offerOf(Act_12099Cfg{.cost = 0}), {}));
  // 0.004 rounds to 0 cents, which counts as unpriced.
  EXPECT_FALSE(canBuy(findOffer(Act_12131Cfg{.price_1 = 0.004}, 1).value(), {}));
  // mayBeFree allows a price of 0 but not one below it.
  EXPECT_FALSE(canBuy({.prices = {inGold(-1)}, .mayBeFree = true}, {}));
  // In cents this would be 1e20, beyond the roughly 9.2e18 that 64 bits can hold, so it throws
  // instead of wrapping around.
  EXPECT_THROW(inMoney(1e18), std::overflow_error);
}

TEST(Offers, AStepNeedsItsGoodsAndItsPriceButNoListPrice) {
  Act_12124Cfg row = shipped<Act_12124Cfg>(1);
  // Step 4 of three packs loses one part each: the price of pack 1, the goods of pack 2 and the
  // list price of pack 3.
  row.price_1.pop_back();
  row.gift_2.pop_back();
  row.yuanjia_3.pop_back();
  EXPECT_EQ(findOffer(row, 1, 4), std::nullopt);
  EXPECT_EQ(findOffer(row, 2, 4), std::nullopt);
  EXPECT_EQ(findOffer(row, 3, 4).value().listPrice, std::nullopt);
  // The steps without a price or goods drop out of the full list, while the one without a list
  // price still counts among the 14.
  EXPECT_EQ(offers(row).size(), 14U);
}

}  // namespace
}  // namespace korvath::rules
