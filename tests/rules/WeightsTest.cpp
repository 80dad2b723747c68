/*
 * Checks the weighted draw from a pool, where the caller supplies the roll, so results are
 * repeatable.
 */
#include "korvath/rules/Weights.h"

#include <gtest/gtest.h>

#include "korvath/config/rows/Shapes.h"

namespace korvath::rules {
namespace {

TEST(Weights, EachEntryOwnsAsManyRollsAsItWeighs) {
  // The third number is the weight. Negative weight counts as zero, so the total is 2 + 1 = 3:
  // rolls 0 and 1 draw id 2, and roll 2 draws id 4.
  const config::Pool pool{{1, 1, 0}, {2, 1, 2}, {3, 1, -5}, {4, 1, 1}, {5, 1, 0}};
  EXPECT_EQ(totalWeight(pool), 3);
  EXPECT_EQ(chanceOf(pool, pool[1]), (Chance{2, 3}));

  std::vector<std::int64_t> drawn;
  // Rolls -1 and 3 lie outside the total and draw nothing, which is recorded as id 0.
  for (std::int64_t roll = -1; roll <= 3; ++roll) drawn.push_back(pick(pool, roll).value_or(config::WeightedItem{}).id);
  EXPECT_EQ(drawn, (std::vector<std::int64_t>{0, 2, 2, 4, 0}));
}

TEST(Weights, APoolWithoutWeightGivesNothing) {
  const config::Pool pool{{1, 1, 0}};
  EXPECT_EQ(pick(pool, 0), std::nullopt);
  EXPECT_EQ(chanceOf(pool, pool[0]), std::nullopt);
}

}  // namespace
}  // namespace korvath::rules
