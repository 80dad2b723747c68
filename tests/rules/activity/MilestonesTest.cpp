#include "korvath/rules/activity/Milestones.h"

#include <gmock/gmock.h>

#include "support/Numbers.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;
using testing::ElementsAre;

Numbers numbersReached(const Ladder& ladder, std::int64_t total) {
  return mapped(reached(ladder, total), &Milestone::number);
}

TEST(Milestones, EveryLayoutReadsAsALadder) {
  const struct {
    const char* layout;
    Ladder ladder;
    Numbers thresholds;
    ItemPair lastLeadsWith;
  } cases[] = {
      {"numbered", milestones(shipped<Act_12060Cfg>(4)), {60, 300, 980, 1980, 3280}, {24700030, 50}},
      {"parallel lists", milestones(shipped<Act_12007Cfg>(1)), {10, 15, 20, 25, 30, 35, 40}, {20000001, 588}},
      {"second of two", milestones(shipped<Act_12016Cfg>(1), 2), {12000}, {24000069, 1}},
      {"third of three", milestones(shipped<Act_12059Cfg>(1), 3), {200}, {24000009, 150}},
      {"one a row", milestones(shipped<Act_12024Cfg>()), {2000, 5000, 10000, 20000, 50000}, {24000118, 10}},
      {"a sign-in a row", milestones(shipped<Act_12025Cfg>()), {150, 250}, {24000124, 1}},
      {"beside a sign-in", milestones(shipped<Act_12057Cfg>(1)), {60, 1000, 6480, 12000, 20000}, {21600002, 15}},
      {"all in row 1", milestones(shipped<Act_12006Cfg>()), {160, 200, 240, 280, 300}, {24000001, 15}},
      {"no first threshold", milestones(shipped<Act_12061Cfg>(1)), {6000}, {11040001, 50}},
  };
  for (const auto& each : cases) {
    ASSERT_EQ(mapped(each.ladder, &Milestone::threshold), each.thresholds) << each.layout;
    EXPECT_EQ(each.ladder.back().reward.front(), each.lastLeadsWith) << each.layout;
  }
}

TEST(Milestones, GrantsOutsideBundlesBecomeBundles) {
  const auto& chests = shipped<Act_12114Cfg>(1);
  EXPECT_THAT(milestones(chests, 3).back().reward, ElementsAre(chests.gift_3.back()));
  const auto& points = shipped<Act_12128Cfg>(1);
  EXPECT_THAT(milestones(points, 2).front().reward,
              ElementsAre(points.jifenReward[0].first, points.jifenReward[0].second));
}

TEST(Milestones, EachIsJudgedByItsOwnThreshold) {
  const Ladder ladder = milestones(shipped<Act_12083Cfg>(1));  // 1, 20000, 3, 50, 100, 200
  EXPECT_THAT(numbersReached(ladder, 199), ElementsAre(1, 3, 4, 5));
  EXPECT_THAT(numbersReached(ladder, 200), ElementsAre(1, 3, 4, 5, 6));
  EXPECT_THAT(numbersReached(ladder, -1), ElementsAre());
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12063Cfg>(11)), 4'294'967'296), ElementsAre(1, 2, 3, 4));
}

TEST(Milestones, ADrawsStepsNeedNotRise) {
  const Ladder assembly = milestones(shipped<Act_12027Cfg>(1));  // 10000, 1, 10, 100, 300
  EXPECT_THAT(numbersReached(assembly, 10), ElementsAre(2, 3));
  EXPECT_THAT(numbersReached(assembly, 9999), ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(numbersReached(assembly, 10000), ElementsAre(1, 2, 3, 4, 5));
  const Ladder parts = milestones(shipped<Act_12018Cfg>(1));  // 10, 1, 5, 10, 30
  EXPECT_THAT(numbersReached(parts, 9), ElementsAre(2, 3));
  EXPECT_THAT(numbersReached(parts, 10), ElementsAre(1, 2, 3, 4));
}

TEST(Milestones, EachTrackCountsItsOwnTotal) {
  const auto& merit = shipped<Act_12038Cfg>(11);
  EXPECT_THAT(milestones(merit, 1), ElementsAre(Milestone{1, 20000, {{24610001, 2}, {24000001, 4}, {24000040, 5}}}));
  EXPECT_THAT(milestones(merit, 2), ElementsAre(Milestone{1, 50, {{24610001, 6}, {24000001, 10}, {24000040, 15}}}));
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12048Cfg>(2)), 198), ElementsAre(1, 2));
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12053Cfg>(1)), 3599), ElementsAre(1, 2, 3));
}

TEST(Milestones, AnEmptyStepIsNeverReachedButAFreeOneIs) {
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12134Cfg>(1)), 1000), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12116Cfg>(1), 2), 0), ElementsAre(1));
}

TEST(Milestones, NothingIsReadPastAListOrATrack) {
  const Bundle gold{{20000001, 1}};
  EXPECT_EQ(milestones(Act_12176Cfg{.value = {1, 2, 3}, .reward = {gold}}).size(), 1U);
  EXPECT_EQ(milestones(Act_12176Cfg{.value = {1}, .reward = {gold, gold}}).size(), 1U);
  for (const std::int64_t track : {-1, 0, 3}) EXPECT_TRUE(milestones(shipped<Act_12075Cfg>(1), track).empty());
}

}  // namespace
}  // namespace korvath::rules
