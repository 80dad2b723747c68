/*
 * Checks what recharging earns: a chest for a tier, the daily reward of a weekly card, and the
 * steps and shares of an envelope. Out of range input has to give nullopt, which is kept apart
 * from a true count of 0.
 */
#include "korvath/rules/activity/RechargeRewards.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

TEST(RechargeRewards, OnlyATierOfExactlyItsGoldEarnsAChest) {
  std::map<std::int64_t, std::int64_t> chestByGold;
  for (const ChongZhiCfg& tier : shipped<ChongZhiCfg>()) {
    const Act_12010Cfg* chest = rechargeChest(shipped<Act_12010Cfg>(), tier);
    // A tier without a chest is noted as 0, so the map shows the gaps at 120 and 600 as well as
    // the matches.
    chestByGold[tier.award] = chest ? chest->key : 0;
  }
  EXPECT_EQ(chestByGold,
            (decltype(chestByGold){{60, 6}, {120, 0}, {300, 5}, {600, 0}, {980, 4}, {1980, 3}, {3280, 2}, {6480, 1}}));
}

// Days count from 1, so day 7 still pays, while days 0 and 8 give nullopt, as does a third card.
TEST(RechargeRewards, AWeeklyCardPaysOnSevenDays) {
  const auto& cards = shipped<Act_12101Cfg>(1);
  for (const std::int64_t day : {1, 7}) EXPECT_EQ(weeklyCardReward(cards, 1, day), (Bundle{{20000001, 100}})) << day;
  for (const std::int64_t day : {0, 8}) EXPECT_EQ(weeklyCardReward(cards, 1, day), std::nullopt) << day;
  EXPECT_EQ(weeklyCardReward(cards, 2, 1), cards.reward_2);
  EXPECT_EQ(weeklyCardReward(cards, 3, 1), std::nullopt);
}

TEST(RechargeRewards, EnvelopesCountFullStepsUpToTheCap) {
  Act_12136Cfg row = shipped<Act_12136Cfg>(1);
  // A step is 1000 gold: 11999 makes 11 full steps, and 50000 would make 50 but stops at the cap
  // of 12.
  const std::pair<std::int64_t, std::optional<std::int64_t>> cases[] = {
      {-1, {}}, {999, 0}, {1000, 1}, {11999, 11}, {50000, 12}};
  for (const auto& [gold, steps] : cases) EXPECT_EQ(envelopeSteps(row, gold), steps) << gold;

  // The row is a copy so that its step can be set to 0, which must give nullopt instead of a
  // division by zero.
  row.perchong = 0;
  EXPECT_EQ(envelopeSteps(row, 1000), std::nullopt);
}

TEST(RechargeRewards, TenPlayersShareAnEnvelope) {
  EXPECT_EQ(envelopeSharesLeft(shipped<Act_12136Cfg>(1), 9), 1);
  EXPECT_EQ(envelopeSharesLeft(shipped<Act_12136Cfg>(1), 11), 0);
}

}  // namespace
}  // namespace korvath::rules
