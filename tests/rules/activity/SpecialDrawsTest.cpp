/*
 * Checks the draws that add something to an ordinary pool: extra grants at a point mark, a bonus
 * pool for ten draws, rewards for progress, and turns with a multiplier. Pools are read back
 * through pick and itemChance, or compared whole.
 */
#include "korvath/rules/activity/SpecialDraws.h"

#include <gmock/gmock.h>

#include "korvath/rules/Weights.h"
#include "korvath/rules/activity/Pools.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;
using testing::IsEmpty;

TEST(SpecialDraws, ExtrasComeAtThePointMarkOrFromTheSpecialPool) {
  EXPECT_FALSE(isExtraGrantDue(shipped<Act_12076Cfg>(1), 199));
  EXPECT_TRUE(isExtraGrantDue(shipped<Act_12104Cfg>(1), 200));
  // The bonus pool of one table has to equal the ordinary draw pool of another, entry for entry.
  EXPECT_EQ(tenDrawBonusPool(shipped<Act_12171Cfg>(1)), drawPool(shipped<Act_12170Cfg>(1)));
}

TEST(SpecialDraws, GreenAndBlueProgressIsRewardedAtItsTarget) {
  const auto& board = shipped<Act_12137Cfg>(1);
  EXPECT_EQ(itemChance(progressPool(board, 2, 50), 24700201), (Chance{2000, 10000}));
  // One short of the target of 50 gives an empty pool, and so does colour 3 even at 50.
  EXPECT_THAT(progressPool(board, 2, 49), IsEmpty());
  EXPECT_THAT(progressPool(board, 3, 50), IsEmpty());
}

TEST(SpecialDraws, EachMultiplierTurnHasItsConditionPriceAndPool) {
  Act_12159Cfg row = shipped<Act_12159Cfg>(1);
  const MultiplierTurn first = multiplierTurn(row, 1).value();
  EXPECT_EQ(first.price, 48);
  EXPECT_EQ(multiplierTurn(row, 4).value().condition, (MultiplierTurnCondition{2, 1}));
  // The first and the last roll meet the same multiplier, so a single entry owns the whole range.
  for (const std::int64_t roll : {0, 9999}) EXPECT_EQ(pick(first.pool, roll), (WeightedMultiplier{20000, 10000, 5}));
  EXPECT_EQ(pick(multiplierTurn(row, 5).value().pool, 9999), (WeightedMultiplier{13000, 500, 3}));

  // Without a price turn 2 can't be taken, and 0 and 6 lie outside the five turns.
  row.cost_2 = 0;
  for (const std::int64_t turn : {0, 2, 6}) EXPECT_FALSE(multiplierTurn(row, turn)) << turn;
}

}  // namespace
}  // namespace korvath::rules
