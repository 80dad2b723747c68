/*
 * Checks the ladders of milestones, where reaching a threshold earns a bundle. Many row layouts
 * are read into one Ladder form, with a track number choosing among several ladders in a row. The
 * reached function then picks the steps that a total has earned, and the tests compare their
 * numbers. Thresholds need not rise from step to step, so the steps are judged one by one.
 */
#include "korvath/rules/activity/Milestones.h"

#include <gmock/gmock.h>

#include <initializer_list>

#include "support/Numbers.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;
using testing::ElementsAre;

// Returns step numbers rather than positions, so gaps in what was reached stay visible.
Numbers numbersReached(const Ladder& ladder, std::int64_t total) {
  return mapped(reached(ladder, total), &Milestone::number);
}

/// A shipped ladder, with its thresholds and the first grant of its last step.
struct LadderCase {
  const char* what;
  Ladder ladder;
  Numbers thresholds;
  ItemPair lastLeadsWith;
};

void expectLadders(std::initializer_list<LadderCase> cases) {
  for (const auto& each : cases) {
    // The ASSERT leaves this helper on a mismatch, before back() could be called on an empty
    // ladder. The test that called it goes on.
    ASSERT_EQ(mapped(each.ladder, &Milestone::threshold), each.thresholds) << each.what;
    EXPECT_EQ(each.ladder.back().reward.front(), each.lastLeadsWith) << each.what;
  }
}

TEST(Milestones, EveryLayoutReadsAsALadder) {
  // A second argument picks the track, and a whole table instead of a row is read as one ladder.
  // In the last case the unset first step is left out, so the ladder holds 6000 alone.
  expectLadders({
      {"numbered", milestones(shipped<Act_12060Cfg>(4)), {60, 300, 980, 1980, 3280}, {24700030, 50}},
      {"parallel lists", milestones(shipped<Act_12007Cfg>(1)), {10, 15, 20, 25, 30, 35, 40}, {20000001, 588}},
      {"second of two", milestones(shipped<Act_12016Cfg>(1), 2), {12000}, {24000069, 1}},
      {"third of three", milestones(shipped<Act_12059Cfg>(1), 3), {200}, {24000009, 150}},
      {"one a row", milestones(shipped<Act_12024Cfg>()), {2000, 5000, 10000, 20000, 50000}, {24000118, 10}},
      {"a sign-in a row", milestones(shipped<Act_12025Cfg>()), {150, 250}, {24000124, 1}},
      {"beside a sign-in", milestones(shipped<Act_12057Cfg>(1)), {60, 1000, 6480, 12000, 20000}, {21600002, 15}},
      {"all in row 1", milestones(shipped<Act_12006Cfg>()), {160, 200, 240, 280, 300}, {24000001, 15}},
      {"no first threshold", milestones(shipped<Act_12061Cfg>(1)), {6000}, {11040001, 50}},
  });
}

TEST(Milestones, GrantsOutsideBundlesBecomeBundles) {
  const auto& chests = shipped<Act_12114Cfg>(1);
  // The chest grants a single item pair, which becomes a bundle with one entry.
  EXPECT_THAT(milestones(chests, 3).back().reward, ElementsAre(chests.gift_3.back()));
  const auto& points = shipped<Act_12128Cfg>(1);
  // Here the grant is a pair of item pairs, and both land in the bundle in their order.
  EXPECT_THAT(milestones(points, 2).front().reward,
              ElementsAre(points.jifenReward[0].first, points.jifenReward[0].second));
}

TEST(Milestones, PointsDaysAndRunsClimbTheirOwnLadders) {
  // The two cases for Act_12154 come from the same row: track 1 reads its own points and track 2
  // the server's, a hundred times higher.
  expectLadders({
      {"activity points", milestones(shipped<Act_12130Cfg>(2)), {25, 50, 75, 100, 125}, {14050001, 10}},
      {"own points", milestones(shipped<Act_12154Cfg>(1)), {2000, 6000, 15000}, {24700018, 15}},
      {"the server's points", milestones(shipped<Act_12154Cfg>(1), 2), {200000, 600000, 1500000}, {24700018, 10}},
      {"days a pack was bought", milestones(shipped<Act_12158Cfg>(1), 2), {2, 5, 7}, {24700217, 7}},
      {"Christmas targets", milestones(shipped<Act_12182Cfg>(1)), {1, 4, 8, 12, 15}, {24000024, 8}},
      {"engineering runs", milestones(shipped<Act_12062Cfg>(1)), {2, 10, 50, 100, 250}, {24410014, 4}},
      {"gold in the mall", milestones(shipped<Act_12111Cfg>(1)), {60, 980, 1980, 3280, 6480}, {24700155, 300}},
  });
  // The middle step grants another item than the last one, which the check on the last step would
  // not show.
  EXPECT_THAT(milestones(shipped<Act_12158Cfg>(1), 2).at(1).reward, ElementsAre(ItemPair{24700218, 5}));
  // One point short of 1,500,000, so the third step stays out.
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12154Cfg>(1), 2), 1'499'999), ElementsAre(1, 2));
}

TEST(Milestones, EachIsJudgedByItsOwnThreshold) {
  const Ladder ladder = milestones(shipped<Act_12083Cfg>(1));  // 1, 20000, 3, 50, 100, 200
  // Step 2 wants 20000 and stays out at 199, yet steps 3 to 5 behind it count. Stopping at the
  // first unreached step would return step 1 alone. At 200 step 6 joins, so a threshold is met by
  // equality.
  EXPECT_THAT(numbersReached(ladder, 199), ElementsAre(1, 3, 4, 5));
  EXPECT_THAT(numbersReached(ladder, 200), ElementsAre(1, 3, 4, 5, 6));
  EXPECT_THAT(numbersReached(ladder, -1), ElementsAre());
  // This total is 2 to the power of 32. Cut down to 32 bits it would be 0, so the four steps show
  // that it is kept whole.
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12063Cfg>(11)), 4'294'967'296), ElementsAre(1, 2, 3, 4));
}

TEST(Milestones, ADrawsStepsNeedNotRise) {
  const Ladder assembly = milestones(shipped<Act_12027Cfg>(1));  // 10000, 1, 10, 100, 300
  // Step 1 is the dearest at 10000, so a total of 10 reaches steps 2 and 3 and passes it over.
  // 9999 reaches the other four, and one more completes the ladder.
  EXPECT_THAT(numbersReached(assembly, 10), ElementsAre(2, 3));
  EXPECT_THAT(numbersReached(assembly, 9999), ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(numbersReached(assembly, 10000), ElementsAre(1, 2, 3, 4, 5));
  const Ladder parts = milestones(shipped<Act_12018Cfg>(1));  // 10, 1, 5, 10, 30
  EXPECT_THAT(numbersReached(parts, 9), ElementsAre(2, 3));
  // Steps 1 and 4 share the threshold 10, so both arrive at once.
  EXPECT_THAT(numbersReached(parts, 10), ElementsAre(1, 2, 3, 4));
}

TEST(Milestones, EachTrackCountsItsOwnTotal) {
  const auto& merit = shipped<Act_12038Cfg>(11);
  // One row holds two tracks with unlike scales, 20000 and 50. Mixing them up would grant the
  // larger bundle for the wrong total.
  EXPECT_THAT(milestones(merit, 1), ElementsAre(Milestone{1, 20000, {{24610001, 2}, {24000001, 4}, {24000040, 5}}}));
  EXPECT_THAT(milestones(merit, 2), ElementsAre(Milestone{1, 50, {{24610001, 6}, {24000001, 10}, {24000040, 15}}}));
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12048Cfg>(2)), 198), ElementsAre(1, 2));
  // One below 3600, which would be the next step's threshold if a single second more earned it;
  // three steps count here.
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12053Cfg>(1)), 3599), ElementsAre(1, 2, 3));
}

TEST(Milestones, AnEmptyStepIsNeverReachedButAFreeOneIs) {
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12134Cfg>(1)), 1000), ElementsAre(1, 2, 3, 4, 5));
  // A total of 0 already reaches step 1 of this track, because a step that asks for nothing is met
  // from the start.
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12116Cfg>(1), 2), 0), ElementsAre(1));
}

TEST(Milestones, NothingIsReadPastAListOrATrack) {
  const Bundle gold{{20000001, 1}};
  // The shorter list sets the length in both directions: a threshold without a reward is dropped,
  // and so is a reward without a threshold.
  EXPECT_EQ(milestones(Act_12176Cfg{.value = {1, 2, 3}, .reward = {gold}}).size(), 1U);
  EXPECT_EQ(milestones(Act_12176Cfg{.value = {1}, .reward = {gold, gold}}).size(), 1U);
  // Tracks count from 1. A number outside the row's tracks gives an empty ladder and does not fall
  // back on the first.
  for (const std::int64_t track : {-1, 0, 3}) EXPECT_TRUE(milestones(shipped<Act_12075Cfg>(1), track).empty());
}

TEST(Milestones, ATotalReachesEveryStepAtOrBelowIt) {
  // Totals sit on a threshold or just beside it: 119 earns nothing and 120 the first step, and
  // 50000 misses the step at 50001. Five equal thresholds are reached together at 300. The same
  // total of 1200 earns three marks on one chest and four on another, so the track matters.
  const struct {
    const char* what;
    Ladder ladder;
    std::int64_t total;
    Numbers reached;
  } cases[] = {
      {"time online, just short", milestones(shipped<Act_12110Cfg>()), 119, {}},
      {"time online, the first step", milestones(shipped<Act_12110Cfg>()), 120, {1}},
      {"time online, two hours", milestones(shipped<Act_12110Cfg>()), 7200, {1, 2, 3, 4, 5}},
      {"a returning player online", milestones(shipped<Act_12129Cfg>(4)), 1799, {1, 2}},
      {"a text that names less", milestones(shipped<Act_12136Cfg>(1)), 980, {}},
      {"envelopes, the first step", milestones(shipped<Act_12136Cfg>(1)), 1000, {1}},
      {"envelopes, the last step", milestones(shipped<Act_12136Cfg>(1)), 12000, {1, 2, 3, 4, 5}},
      {"one purchase of the top tier", milestones(shipped<Act_12140Cfg>(1)), 6480, {1, 2, 3, 4, 5}},
      {"five equal thresholds", milestones(shipped<Act_12112Cfg>(1)), 300, {1, 2, 3, 4, 5}},
      {"a row that starts at 3", milestones(shipped<Act_12157Cfg>(2)), 3, {1}},
      {"a row that starts at 4", milestones(shipped<Act_12157Cfg>(3)), 3, {}},
      {"beyond 32 bits", milestones(shipped<Act_12063Cfg>(11)), 4'500'000'000, {1, 2, 3, 4, 5}},
      {"a list that ends at 50001", milestones(shipped<Act_12176Cfg>(2)), 50000, {1, 2, 3, 4}},
      {"a list of seven", milestones(shipped<Act_12183Cfg>(3)), 30000, {1, 2, 3, 4, 5, 6, 7}},
      {"the second track", milestones(shipped<Act_12195Cfg>(1), 2), 1000, {1, 2, 3}},
      {"a chest's marks", milestones(shipped<Act_12103Cfg>(1), 1), 1200, {1, 2, 3}},
      {"another chest's marks", milestones(shipped<Act_12103Cfg>(1), 2), 1200, {1, 2, 3, 4}},
      {"points that a line names", milestones(shipped<Act_12106Cfg>(1), 2), 20000, {1, 2, 3}},
  };
  for (const auto& each : cases) EXPECT_EQ(numbersReached(each.ladder, each.total), each.reached) << each.what;
}

TEST(Milestones, AChestsMarksGrantItsMedalsTwentyTwoTimes) {
  const Ladder track = milestones(shipped<Act_12114Cfg>(1), 1);
  std::int64_t medals = 0;
  // Adds up the item's count in the bundles of the reached marks, since one mark may grant
  // several.
  for (const Milestone& mark : reached(track, 150)) medals += countOf(mark.reward, 24000036);
  EXPECT_EQ(medals, 22);
}

}  // namespace
}  // namespace korvath::rules
