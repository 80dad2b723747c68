/*
 * Checks which reward a rank earns in the many row layouts that rankReward, rankBands and
 * rankNumber read. Some tests compare against written bundles, others against the row's own
 * columns, so that they test the choice of band and not its contents. The ends of bands get the
 * most attention: the last rank that earns something is asked for along with the first that
 * doesn't.
 */
#include "korvath/rules/activity/Ranks.h"

#include <gmock/gmock.h>

#include <optional>
#include <utility>
#include <vector>

#include "support/Numbers.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

// Ranks 4 and 5 both earn 588 and rank 6 starts the next band at 388. Ranks below 1 or past the
// last band give nullopt.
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
  // The same item stands here twice, as 60 and as 40, because a reward keeps its stacks apart and
  // in order. The fourth stack only has to exist.
  EXPECT_THAT(rankReward(shipped<Act_12008Cfg>(), 1).value(),
              testing::ElementsAre(ItemPair{kGold, 500}, ItemPair{24000001, 60}, ItemPair{24000001, 40}, testing::_));
}

// Asking for the last rewarded rank and the one after it catches an end that is off by one in
// either direction.
TEST(Ranks, TheLastBandEndsTheRewards) {
  const struct {
    const char* table;
    std::optional<Bundle> last;
    std::optional<Bundle> pastLast;
  } cases[] = {
      {"12006", rankReward(shipped<Act_12006Cfg>(), 5), rankReward(shipped<Act_12006Cfg>(), 6)},
      {"12008", rankReward(shipped<Act_12008Cfg>(), 10), rankReward(shipped<Act_12008Cfg>(), 11)},
      {"12013", rankReward(shipped<Act_12013Cfg>(3), 10), rankReward(shipped<Act_12013Cfg>(3), 11)},
      {"12018", rankReward(shipped<Act_12018_RankCfg>(2), 10), rankReward(shipped<Act_12018_RankCfg>(2), 11)},
      {"12020", rankReward(shipped<Act_12020Cfg>(2), 20), rankReward(shipped<Act_12020Cfg>(2), 21)},
      {"12033", rankReward(shipped<Act_12033Cfg>(1), 10), rankReward(shipped<Act_12033Cfg>(1), 11)},
      {"12037", rankReward(shipped<Act_12037Cfg>(1), 10), rankReward(shipped<Act_12037Cfg>(1), 11)},
      {"12050", rankReward(shipped<Act_12050_RankCfg>(1), 10), rankReward(shipped<Act_12050_RankCfg>(1), 11)},
      {"12059", rankReward(shipped<Act_12059Cfg>(1), 20), rankReward(shipped<Act_12059Cfg>(1), 21)},
  };
  for (const auto& each : cases) {
    // This asks whether the rank has a band at all; an empty bundle would pass too.
    EXPECT_TRUE(each.last) << each.table;
    EXPECT_EQ(each.pastLast, std::nullopt) << each.table;
  }
  EXPECT_EQ(rankReward(shipped<Act_12059Cfg>(1), 11), (Bundle{{24000138, 1}}));
  EXPECT_EQ(rankReward(shipped<Act_12018_RankCfg>(3), 4), (Bundle{{21500065, 1}, {24700171, 2}}));
  EXPECT_EQ(rankReward(shipped<Act_12033Cfg>(2), 7), (Bundle{{21600002, 8}, {21600003, 8}, {21600004, 8}}));
}

// A list of bands is walked from rank 1 to the last rewarded rank, so a missing or doubled rank
// shows up even where no single rank is asked for.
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
    // Holds the first rank not yet covered. With bands 1 to 3 and 4 to 10 it would go 1, 4, 11,
    // and 11 is lastRank + 1. A gap or an overlap makes a band start elsewhere, and an empty list
    // leaves it at 1 and fails the check after the loop.
    std::int64_t next = 1;
    for (const RankBand& band : bands) {
      EXPECT_EQ(band.ranks.first, next) << table;
      // A band without items would still let the ranks run on, so it needs a check of its own.
      EXPECT_FALSE(band.reward.empty()) << table;
      next = band.ranks.last + 1;
    }
    EXPECT_EQ(next, lastRank + 1) << table;
  }
  EXPECT_EQ(rankReward(shipped<Act_12142Cfg>(1), 4), (Bundle{{24000001, 40}, {23000002, 7}}));
  EXPECT_EQ(rankReward(shipped<Act_12154Cfg>(1), 100), (Bundle{{24700124, 1}, {24700018, 4}}));
}

// A row without rewards gives an empty list and not an error, so a caller can loop over it as
// usual.
TEST(Ranks, ABlankRowHasNoBands) { EXPECT_TRUE(rankBands(shipped<Act_12199Cfg>(2)).empty()); }

TEST(Ranks, SomeBandsEarnANumber) {
  const auto& row = shipped<Act_12071Cfg>(1);
  // The ranks come from the row's own conditions: the last rank of the fourth band still earns
  // reward_4, and the first past the fifth band earns no number.
  EXPECT_EQ(rankNumber(row, row.condition_4.last), row.reward_4);
  EXPECT_EQ(rankNumber(row, row.condition_5.last + 1), std::nullopt);
}

using Rewards = std::vector<std::optional<Bundle>>;

/// What ranks 10, 11 and 21 earn.
template <class Row>
Rewards atTenElevenAndTwentyOne(const Row& row) {
  // One rank within the first ten, the first past them and the first past twenty. A rank without a
  // reward stays in the list as nullopt, so the three answers can be compared at once.
  return {rankReward(row, 10), rankReward(row, 11), rankReward(row, 21)};
}

// In the expected lists {} means no reward. The first entry names the column that rank 10 must
// fall in, which is the tenth in some tables and the fifth in others.
TEST(Ranks, OnlyTheOfficerDrawRewardsRanksElevenToTwenty) {
  const auto& officers = shipped<Act_12031_SpecialCfg>(3);
  const struct {
    const char* table;
    Rewards actual;
    Rewards expected;
  } cases[] = {
      {"12066", atTenElevenAndTwentyOne(shipped<Act_12066Cfg>(1)), {shipped<Act_12066Cfg>(1).rankreward_10, {}, {}}},
      {"12069", atTenElevenAndTwentyOne(shipped<Act_12069Cfg>(1)), {shipped<Act_12069Cfg>(1).rankreward_5, {}, {}}},
      {"12071", atTenElevenAndTwentyOne(shipped<Act_12071Cfg>(3)), {shipped<Act_12071Cfg>(3).rankreward_5, {}, {}}},
      {"12073", atTenElevenAndTwentyOne(shipped<Act_12073Cfg>(1)), {shipped<Act_12073Cfg>(1).rankreward_5, {}, {}}},
      {"12076", atTenElevenAndTwentyOne(shipped<Act_12076Cfg>(1)), {shipped<Act_12076Cfg>(1).rankreward_5, {}, {}}},
      {"12077", atTenElevenAndTwentyOne(shipped<Act_12077Cfg>(2)), {shipped<Act_12077Cfg>(2).rankreward_5, {}, {}}},
      {"12136", atTenElevenAndTwentyOne(shipped<Act_12136Cfg>(1)), {shipped<Act_12136Cfg>(1).rankreward_10, {}, {}}},
      {"12141", atTenElevenAndTwentyOne(shipped<Act_12141Cfg>(2)), {shipped<Act_12141Cfg>(2).rankreward_10, {}, {}}},
      {"12184", atTenElevenAndTwentyOne(shipped<Act_12184Cfg>(2)), {shipped<Act_12184Cfg>(2).jiangli_5, {}, {}}},
      {"12031", atTenElevenAndTwentyOne(officers), {officers.rankreward_5, officers.rankreward_6, {}}},
  };
  for (const auto& each : cases) EXPECT_EQ(each.actual, each.expected) << each.table;
  // Row 1 gives ranks 4 and 5 the same fourth column, so the number of a reward column is not the
  // rank that earns it.
  const auto& collection = shipped<Act_12184Cfg>(1);
  for (const std::int64_t rank : {4, 5}) EXPECT_EQ(rankReward(collection, rank), collection.jiangli_4) << rank;
}

}  // namespace
}  // namespace korvath::rules
