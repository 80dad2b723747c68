/*
 * Checks the login lottery, which takes one prize from each of three lists, either by local rolls
 * or by indices that the server sends.
 */
#include "korvath/rules/activity/LoginLottery.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

TEST(LoginLottery, EachListIsDrawnByItsOwnRoll) {
  const auto& lottery = shipped<MeiRiDengLuCfg>(0);
  EXPECT_EQ(drawLoginLottery(lottery, {2999, 9900, 3000}), (Bundle{{20000009, 100}, {20000001, 100}, {24000003, 1}}));
  // The third roll lies past its list's total, and that voids the whole draw although the first
  // two rolls hit.
  EXPECT_EQ(drawLoginLottery(lottery, {0, 0, 10000}), std::nullopt);
}

TEST(LoginLottery, TheServersAnswerIsCheckedBeforeItIsRead) {
  const auto& lotteries = shipped<MeiRiDengLuCfg>();
  // The indices count from 1 and lead to the same bundle as the rolls above.
  EXPECT_EQ(loginLotteryRewards(lotteries, 0, {1, 5, 4}), (Bundle{{20000009, 100}, {20000001, 100}, {24000003, 1}}));
  EXPECT_EQ(loginLotteryRewards(lotteries, 1, {1, 1, 1}), std::nullopt);
  // Each case has one index out of range, below the first entry or past the last, and a single bad
  // one rejects the whole answer.
  for (const PerLotteryList& indices : {PerLotteryList{0, 1, 1}, {1, 6, 1}, {1, 1, 65535}}) {
    EXPECT_EQ(loginLotteryRewards(lotteries, 0, indices), std::nullopt) << testing::PrintToString(indices);
  }
}

}  // namespace
}  // namespace korvath::rules
