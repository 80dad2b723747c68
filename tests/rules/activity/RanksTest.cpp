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

TEST(Ranks, BandsRunOnFromRankOneWithoutGap) {
  const struct {
    const char* table;
    BandList bands;
    std::int64_t lastRank;
  } cases[] = {
      {"12125", rankBands(shipped<Act_12125Cfg>(1)), 10},  {"12127", rankBands(shipped<Act_12127Cfg>(2)), 10},
      {"12142", rankBands(shipped<Act_12142Cfg>(1)), 50},  {"12144", rankBands(shipped<Act_12144Cfg>(1)), 10},
      {"12154", rankBands(shipped<Act_12154Cfg>(1)), 100}, {"12199", rankBands(shipped<Act_12199Cfg>(1)), 30},
      {"12200", rankBands(shipped<Act_12200Cfg>(1)), 5},   {"12201", rankBands(shipped<Act_12201Cfg>(1)), 5},
      {"12204", rankBands(shipped<Act_12204Cfg>(1)), 10},  {"12205", rankBands(shipped<Act_12205Cfg>(1)), 30},
      {"12206", rankBands(shipped<Act_12206Cfg>(1)), 30},
  };
  for (const auto& [table, bands, lastRank] : cases) {
    std::int64_t next = 1;
    for (const RankBand& band : bands) {
      EXPECT_EQ(band.ranks.first, next) << table;
      EXPECT_FALSE(band.reward.empty()) << table;
      next = band.ranks.last + 1;
    }
    EXPECT_EQ(next, lastRank + 1) << table;
  }
  EXPECT_EQ(rankReward(shipped<Act_12142Cfg>(1), 4), (Bundle{{24000001, 40}, {23000002, 7}}));
  EXPECT_EQ(rankReward(shipped<Act_12154Cfg>(1), 100), (Bundle{{24700124, 1}, {24700018, 4}}));
}

TEST(Ranks, ABlankRowHasNoBands) { EXPECT_TRUE(rankBands(shipped<Act_12199Cfg>(2)).empty()); }

TEST(Ranks, SomeBandsEarnANumber) {
  const auto& row = shipped<Act_12071Cfg>(1);
  EXPECT_EQ(rankNumber(row, row.condition_4.last), row.reward_4);
  EXPECT_EQ(rankNumber(row, row.condition_5.last + 1), std::nullopt);
}

}  // namespace
}  // namespace korvath::rules
