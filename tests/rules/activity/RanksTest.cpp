#include "korvath/rules/activity/Ranks.h"

#include <gmock/gmock.h>

#include <utility>

#include "support/Numbers.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

TEST(Ranks, ABandHoldsBothOfItsEnds) {
  const auto& race = shipped<Act_12003Cfg>();
  const std::pair<std::int64_t, std::int64_t> cases[] = {{1, 3888}, {4, 588}, {5, 588}, {6, 388}, {30, 88}};
  for (const auto& [rank, gold] : cases) EXPECT_EQ(rankReward(race, rank), (Bundle{{kGold, gold}})) << rank;
  for (const std::int64_t rank : {-1, 0, 31}) EXPECT_EQ(rankReward(race, rank), std::nullopt) << rank;
}

TEST(Ranks, EveryLayoutReadsAsBands) {
  EXPECT_EQ(rankReward(shipped<Act_12020Cfg>(1), 20), (Bundle{{11040001, 20}}));
  EXPECT_EQ(rankReward(shipped<Act_12013Cfg>(1), 5), (Bundle{{24000002, 15}, {24000001, 40}}));
  EXPECT_EQ(rankReward(shipped<Act_12199Cfg>(1), 1), Bundle{shipped<Act_12199Cfg>(1).reward_1.value()});
  EXPECT_THAT(rankReward(shipped<Act_12008Cfg>(), 1).value(),
              testing::ElementsAre(ItemPair{kGold, 500}, ItemPair{24000001, 60}, ItemPair{24000001, 40}, testing::_));
}

TEST(Ranks, ABlankRowHasNoBands) { EXPECT_TRUE(rankBands(shipped<Act_12199Cfg>(2)).empty()); }

TEST(Ranks, SomeBandsEarnANumber) {
  const auto& row = shipped<Act_12071Cfg>(1);
  EXPECT_EQ(rankNumber(row, row.condition_4.last), row.reward_4);
  EXPECT_EQ(rankNumber(row, row.condition_5.last + 1), std::nullopt);
}

}  // namespace
}  // namespace korvath::rules
