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

TEST(Milestones, PointsDaysAndRunsClimbTheirOwnLadders) {
  const struct {
    const char* what;
    Ladder ladder;
    Numbers thresholds;
    ItemPair lastLeadsWith;
  } cases[] = {
      {"activity points", milestones(shipped<Act_12130Cfg>(2)), {25, 50, 75, 100, 125}, {14050001, 10}},
      {"own points", milestones(shipped<Act_12154Cfg>(1)), {2000, 6000, 15000}, {24700018, 15}},
      {"the server's points", milestones(shipped<Act_12154Cfg>(1), 2), {200000, 600000, 1500000}, {24700018, 10}},
      {"days a pack was bought", milestones(shipped<Act_12158Cfg>(1), 2), {2, 5, 7}, {24700217, 7}},
      {"Christmas targets", milestones(shipped<Act_12182Cfg>(1)), {1, 4, 8, 12, 15}, {24000024, 8}},
      {"engineering runs", milestones(shipped<Act_12062Cfg>(1)), {2, 10, 50, 100, 250}, {24410014, 4}},
      {"gold in the mall", milestones(shipped<Act_12111Cfg>(1)), {60, 980, 1980, 3280, 6480}, {24700155, 300}},
  };
  for (const auto& each : cases) {
    ASSERT_EQ(mapped(each.ladder, &Milestone::threshold), each.thresholds) << each.what;
    EXPECT_EQ(each.ladder.back().reward.front(), each.lastLeadsWith) << each.what;
  }
  EXPECT_THAT(milestones(shipped<Act_12158Cfg>(1), 2).at(1).reward, ElementsAre(ItemPair{24700218, 5}));
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12154Cfg>(1), 2), 1'499'999), ElementsAre(1, 2));
}

TEST(Milestones, EachIsJudgedByItsOwnThreshold) {
  const Ladder ladder = milestones(shipped<Act_12083Cfg>(1));  // 1, 20000, 3, 50, 100, 200
  EXPECT_THAT(numbersReached(ladder, 199), ElementsAre(1, 3, 4, 5));
  EXPECT_THAT(numbersReached(ladder, 200), ElementsAre(1, 3, 4, 5, 6));
  EXPECT_THAT(numbersReached(ladder, -1), ElementsAre());
  EXPECT_THAT(numbersReached(milestones(shipped<Act_12063Cfg>(11)), 4'294'967'296), ElementsAre(1, 2, 3, 4));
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
