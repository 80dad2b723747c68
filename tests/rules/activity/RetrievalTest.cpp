/*
 * Checks the price and the reward of retrieving missed activities. A row is priced either by
 * units, which multiply one price, or by step, and asking it the other way gives nullopt.
 */
#include "korvath/rules/activity/Retrieval.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

TEST(Retrieval, UnitsMultiplyPricesAndReward) {
  EXPECT_EQ(retrievalOfUnits(shipped<Act_12135Cfg>(1), 3), (Retrieval{6, 6000000, {}}));

  const auto& base = shipped<Act_12135Cfg>(8);
  // One unit costs 1 or 1000000 and returns 2 of the item, so five units make 5, 5000000 and 10.
  EXPECT_EQ(retrievalOfUnits(base, 5), (Retrieval{5, 5000000, {{20000010, 10}}}));
  EXPECT_EQ(retrievalOfUnits(base, 0), std::nullopt);
  EXPECT_EQ(retrievalOfStep(base, 1), std::nullopt);
  // Two to the 50th times 1000000 is beyond 64 bits, and the product must throw, not wrap round.
  EXPECT_THROW(retrievalOfUnits(base, std::int64_t{1} << 50), std::overflow_error);
}

TEST(Retrieval, PirateRewardsGoByStepAndAreNeverFree) {
  Act_12135Cfg pirates = shipped<Act_12135Cfg>(7);
  EXPECT_TRUE(isPricedByStep(pirates));
  EXPECT_EQ(retrievalOfStep(pirates, 10), (Retrieval{1, 1000000, {{20000002, 4190400}}}));
  EXPECT_EQ(retrievalOfStep(pirates, 11), (Retrieval{2, 2000000, {{20000002, 7689600}}}));
  EXPECT_EQ(retrievalOfStep(pirates, 61), (Retrieval{6, 6000000, {{20000002, 27600000}}}));
  for (const std::int64_t step : {0, 62}) EXPECT_EQ(retrievalOfStep(pirates, step), std::nullopt) << step;
  EXPECT_EQ(retrievalOfUnits(pirates, 1), std::nullopt);

  // Even with haidaojinbi emptied, the row must not fall back to a price by units.
  pirates.haidaojinbi.clear();
  EXPECT_EQ(retrievalOfUnits(pirates, 1), std::nullopt);
}

}  // namespace
}  // namespace korvath::rules
