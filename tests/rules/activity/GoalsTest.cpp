/*
 * Checks how goals of an activity are read from many row layouts into one GoalList, in which order
 * they are shown, and when progress meets them. Some goals want an amount, others a rank within a
 * band, and a stage's prize depends on the goals beside it. Further tests look up the building or
 * screen of a goal and the reward of a campaign stage.
 */
#include "korvath/rules/activity/Goals.h"

#include <gmock/gmock.h>

#include <iterator>

#include "korvath/rules/Lists.h"
#include "support/Numbers.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;
using testing::ElementsAre;

// Keeps the order of the list, which the display order tests rely on.
Numbers numbers(const GoalList& goals) { return mapped(goals, &Goal::number); }

TEST(Goals, EveryLayoutGivesConditionRewardAndKind) {
  const struct {
    const char* layout;
    GoalList goals;
    Goal last;
  } cases[] = {
      {"numbered", goals(shipped<Act_12086Cfg>(1)), {5, 500, {{24000001, 100}}}},
      {"with kinds", goals(shipped<Act_12144Cfg>(1)), {4, 1, {{12030001, 5}, {24000003, 1}}, 4}},
      {"no underscores", goals(shipped<Act_12142Cfg>(1)), {4, 1, {{24000001, 40}, {23000002, 4}}, 4}},
      {"rewards in a list", goals(shipped<Act_12117Cfg>(1)), {3, 10000, {{24000002, 1}, {24000001, 10}}}},
      {"by day", goals(shipped<Act_12113Cfg>(1)), {7, 3600, {{20000001, 5}, {24000001, 5}}}},
      {"by topic", goals(shipped<Act_12196Cfg>(1)), {3, 10, shipped<Act_12196Cfg>(1).caijiReward}},
      {"in a group", goals(shipped<Act_12047Cfg>(1), 2), {2, 3, {{14010002, 10}}, 12}},
  };
  for (const auto& each : cases) {
    // The size must equal the last goal's number, so a skipped or doubled goal shows up. It has to
    // be an ASSERT, because back() on an empty list is undefined.
    ASSERT_EQ(std::ssize(each.goals), each.last.number) << each.layout;
    EXPECT_EQ(each.goals.back(), each.last) << each.layout;
  }
}

TEST(Goals, ComeInDisplayOrderEachOnce) {
  EXPECT_THAT(numbers(goals(shipped<Act_12107Cfg>(1))), ElementsAre(8, 1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(numbers(goals(shipped<Act_12108Cfg>(1))), ElementsAre(1, 7, 2, 3, 4, 5, 6));
  // Goal 9 does not exist and the second 6 is a repeat, so both are left out. Goals that paixu
  // does not name follow in number order: 1, 2, 4, 5.
  EXPECT_THAT(numbers(goals(Act_12109Cfg{.paixu = {6, 9, 3, 6}})), ElementsAre(6, 3, 1, 2, 4, 5));
}

TEST(Goals, AreMetByARankInTheirBandOrByReachingTheirAmount) {
  // Filters a fresh list for the given progress, so the result keeps the display order with 8 in
  // front.
  const auto metAt = [](std::int64_t progress) {
    GoalList met = goals(shipped<Act_12107Cfg>(1));
    std::erase_if(met, [&](const Goal& goal) { return !isGoalMet(goal, progress); });
    return numbers(met);
  };
  EXPECT_THAT(metAt(0), ElementsAre());
  EXPECT_THAT(metAt(1), ElementsAre(8, 1, 6, 7));
  // Going from 1 to 5 swaps goal 1 for goal 4, as a rank leaves one band and enters the next.
  // Goals 6, 7 and 8 ask for an amount and stay met.
  EXPECT_THAT(metAt(5), ElementsAre(8, 4, 6, 7));
  EXPECT_THAT(metAt(11), ElementsAre(8, 6, 7));
}

TEST(Goals, OfAGroupNameTheirBuildingAndScreen) {
  const auto& row = shipped<Act_12047Cfg>(1);
  EXPECT_EQ(goalBuilding(row, 1, 3), 4);
  EXPECT_EQ(goalBuilding(row, 2, 1), std::nullopt);
  EXPECT_EQ(goalScreen(row, 1, 3), (JumpCode{80, {105}}));
  EXPECT_EQ(goalScreen(row, 2, 3), std::nullopt);
  EXPECT_EQ(goalScreen(row, 4, 1), std::nullopt);
  EXPECT_TRUE(goals(row, 4).empty());
}

TEST(Goals, AStagesPrizeWaitsForTheOtherGoals) {
  const auto& table = shipped<Act_12102Cfg>();
  // Goal 33 is the prize. With 3599 the goal 35 is one short of 3600, so 33 stays unmet although
  // progress for kind 1 is passed in. The next call leaves that progress out and still gets 33,
  // since the other three are met.
  EXPECT_THAT(numbers(stageGoalsMet(table, 2, 2, {{1, 1}, {2, 1}, {3, 3599}, {4, 1}})), ElementsAre(34, 36));
  EXPECT_THAT(numbers(stageGoalsMet(table, 2, 2, {{2, 1}, {3, 3600}, {4, 1}})), ElementsAre(33, 34, 35, 36));
  EXPECT_TRUE(stageGoalsMet(table, 1, 1, {}).empty());
  EXPECT_TRUE(stageGoals(table, 3, 1).empty());
  EXPECT_TRUE(stageGoals(table, 1, 8).empty());
}

TEST(Goals, OnlyTheListedBattlesEarnABundle) {
  const auto& row = shipped<Act_12044Cfg>(1);
  EXPECT_EQ(campaignStageReward(row, 1612), (Bundle{{24000002, 1}, {24000001, 4}, {20000002, 200000}}));
  EXPECT_EQ(campaignStageReward(row, 1613), std::nullopt);
  // The battle is listed but has no bundle beside it, so there is no reward to read.
  EXPECT_EQ(campaignStageReward(Act_12044Cfg{.guanqia = {1312}}, 1312), std::nullopt);
}

}  // namespace
}  // namespace korvath::rules
