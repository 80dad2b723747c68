/*
 * Checks the rank lookups against the shipped rank table. A result is a pointer to a row of that
 * table, so the tests compare addresses, and null stands for no rank.
 */
#include "korvath/rules/MilitaryRanks.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using config::JunXianCfg;

TEST(MilitaryRanks, EveryRankButTheTopHasANext) {
  const auto& ranks = shipped<JunXianCfg>();
  EXPECT_EQ(nextMilitaryRank(ranks, 1), &ranks.at(2));
  EXPECT_EQ(nextMilitaryRank(ranks, 19), &ranks.at(20));
  for (const std::int64_t rank : {0, 20, 21}) EXPECT_EQ(nextMilitaryRank(ranks, rank), nullptr) << rank;
}

TEST(MilitaryRanks, ARankNeedsBothItsLevelAndItsMerit) {
  const auto& ranks = shipped<JunXianCfg>();
  // Either side can hold a rank back: 7000000 merit gives rank 20 at level 50 but only 9 at level
  // 49, while at level 50 a merit of 2499999 still gives 11.
  const struct {
    std::int64_t level, merit, rank;
  } cases[] = {
      {1, 0, 1}, {10, 99, 1}, {10, 100, 2}, {49, 7000000, 9}, {50, 2000000, 11}, {50, 2499999, 11}, {50, 7000000, 20},
  };
  for (const auto& [level, merit, rank] : cases) {
    EXPECT_EQ(highestMilitaryRank(ranks, level, merit), &ranks.at(rank)) << "level " << level << ", merit " << merit;
  }
  EXPECT_EQ(highestMilitaryRank(ranks, 0, 0), nullptr);
  EXPECT_EQ(highestMilitaryRank(ranks, 50, -1), nullptr);
}

}  // namespace
}  // namespace korvath::rules
