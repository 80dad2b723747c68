/*
 * Checks which gifts are on offer and when: packs behind a slot, gifts by server day, stages that
 * open over time and chest counts by VIP level. Most tests read shipped tables and probe the first
 * and last valid day, slot or level. Pack prices are also checked against the recharge tiers.
 */
#include "korvath/rules/activity/Gifts.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <utility>

#include "korvath/rules/Recharge.h"
#include "korvath/rules/activity/Offers.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

TEST(Gifts, ASlotOffersThePacksOfItsGroupInTheirOrder) {
  const auto packsOf = [](std::int64_t slot) {
    return keysOf(giftPacksOfSlot(shipped<Act_12080Cfg>(), shipped<XianshilbCfg>(), shipped<LibaorewardCfg>(), slot));
  };
  // 700023 and 700024 come last, so the group's own order is kept and the keys are not sorted.
  EXPECT_THAT(packsOf(6), testing::ElementsAre(700025, 700026, 700027, 700028, 700029, 700030, 700023, 700024));
  for (const std::int64_t slot : {0, 11, 34, 35}) EXPECT_THAT(packsOf(slot), testing::IsEmpty()) << slot;
}

TEST(Gifts, EveryPackCostsARechargeTierAndShowsItsRebateRounded) {
  for (const LibaorewardCfg& pack : shipped<LibaorewardCfg>()) {
    EXPECT_NE(rechargeTierOfPrice(shipped<ChongZhiCfg>(), offerOf(pack).prices.at(0)), nullptr) << pack.key;
    // Integer form of 100 * price / priceoff, rounded to the nearest: half the divisor is added
    // before dividing. A price of 2 against 3 gives (400 + 3) / 6 = 67.
    EXPECT_EQ(pack.fanli, (200 * pack.price + pack.priceoff) / (2 * pack.priceoff)) << pack.key;
  }
}

TEST(Gifts, AServersFirstThirtyDaysHaveAGift) {
  const auto& gifts = shipped<KaiFuLiBaoCfg>();
  EXPECT_EQ(openDayGift(gifts, 30), (Bundle{{20000009, 300}, {20000001, 5}, {23000031, 1}}));
  EXPECT_EQ(openDayGift(gifts, 31), std::nullopt);
}

TEST(Gifts, AStageOpensOnItsDayAndStaysOpen) {
  Act_12092Cfg row = shipped<Act_12092Cfg>(1);
  const std::pair<std::int64_t, std::size_t> cases[] = {{2, 0}, {3, 1}, {92, 3}, {93, 4}};
  for (const auto& [day, stages] : cases) EXPECT_EQ(openGiftStages(row, day).size(), stages) << day;

  // Stage 4 loses its second pack, yet the third keeps number 3 instead of moving up. The level
  // set in vip_3 shows up on that pack alone.
  row.paygift_2.pop_back();
  row.vip_3 = 5;
  EXPECT_EQ(openGiftStages(row, 93).at(3), (GiftStage{4, 93, 500001, {{1, 501004, 0}, {3, 503004, 5}}}));
}

TEST(Gifts, VipChestCountsGoByChestAndLevelFromZero) {
  // A count of 0 at level 0 is a real answer and differs from no count, which is what level 13,
  // level -1 and chest 4 get.
  const struct {
    std::int64_t chest;
    std::int64_t vipLevel;
    std::optional<std::int64_t> count;
  } cases[] = {{1, 0, 0}, {1, 1, 5}, {3, 12, 22}, {3, 13, {}}, {3, -1, {}}, {4, 1, {}}};
  for (const auto& each : cases) {
    EXPECT_EQ(vipChestCount(shipped<Act_12015Cfg>(1), each.chest, each.vipLevel), each.count)
        << "chest " << each.chest << ", level " << each.vipLevel;
  }
}

}  // namespace
}  // namespace korvath::rules
