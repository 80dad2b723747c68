/*
 * Checks the tasks that an activity row lists by id. Rows spell them as parallel lists, numbered
 * fields or groups that change with the day, and listedTasks turns these into numbered tasks with
 * a reward and perhaps a target. isTaskDone then judges progress by that target or by the task's
 * definition, and splitActivityTaskId takes an id apart.
 */
#include "korvath/rules/activity/ListedTasks.h"

#include <gmock/gmock.h>

#include <iterator>

#include "korvath/rules/Lists.h"
#include "support/Numbers.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;
using testing::ElementsAre;

Numbers idsOf(const TaskList& tasks) { return mapped(tasks, &ListedTask::id); }

TEST(ListedTasks, EverySpellingPairsIdsWithRewards) {
  // The row with surplus rewards ends at its fourteenth task, and the one without rewards still
  // lists 13 tasks, with empty bundles.
  const struct {
    const char* spelling;
    TaskList tasks;
    ListedTask last;
  } cases[] = {
      {"parallel lists", listedTasks(shipped<Act_12204Cfg>(1)), {5, 66001, {{24000005, 1}}, {}}},
      {"bare numbered", listedTasks(shipped<Act_12127Cfg>(1)), {5, 2006, {{24000029, 5}, {24700156, 20}}, {}}},
      {"wrapped", listedTasks(shipped<Act_12146Cfg>(1)), {9, 10006, shipped<Act_12146Cfg>(1).rwreward_9[0], {}}},
      {"with targets", listedTasks(shipped<Act_12193Cfg>(1)), {5, 14002, {{20000001, 20}}, 1}},
      {"surplus rewards", listedTasks(shipped<Act_12121Cfg>(1)), {14, 15001, {{24000001, 1}, {24000001, 1}}, {}}},
      {"no rewards", listedTasks(shipped<Act_12130Cfg>(1)), {13, 50001, {}, {}}},
  };
  for (const auto& each : cases) {
    // Stops before back() if the size is wrong, since an empty list has no last task.
    ASSERT_EQ(std::ssize(each.tasks), each.last.number) << each.spelling;
    EXPECT_EQ(each.tasks.back(), each.last) << each.spelling;
  }
}

TEST(ListedTasks, NothingIsReadPastAList) {
  const Bundle gold{{20000001, 1}};
  EXPECT_TRUE(listedTasks(shipped<Act_12199Cfg>(2)).empty());
  // The shortest of the three lists sets the length: one Condition means one task, although there
  // are two ids and two rewards.
  EXPECT_THAT(idsOf(listedTasks(Act_12169Cfg{.task = {1001, 1002}, .Condition = {1}, .Reward1 = {gold, gold}})),
              ElementsAre(1001));
  // The first task has no reward in a layout that expects one, so it is skipped and the second is
  // still read.
  EXPECT_THAT(idsOf(listedTasks(Act_12146Cfg{.renwu_1 = {1001}, .renwu_2 = {1002}, .rwreward_2 = {gold}})),
              ElementsAre(1002));
}

TEST(ListedTasks, GroupsTakeTurnsByDay) {
  const auto& week = shipped<Act_12125Cfg>(2);
  // Day 5 joins tasks of several groups in the row's order, not sorted by id: 26001 comes before
  // 20001. Days run from 1 to 7, so 0 and 8 list nothing.
  EXPECT_THAT(idsOf(listedTasks(week, 5)), ElementsAre(16001, 26001, 20001, 20002, 20003, 22001, 24001));
  EXPECT_THAT(idsOf(listedTasks(week, 2)), ElementsAre(17001, 19001, 19002, 19003, 19004, 21001, 23001));
  EXPECT_THAT(idsOf(listedTasks(week, 7)), ElementsAre(18001, 25001, 1001, 1002, 1003));
  for (const std::int64_t day : {0, 8}) EXPECT_TRUE(listedTasks(week, day).empty()) << day;
}

TEST(ListedTasks, AreDoneAtTheActivitysTargetOrElseTheirOwn) {
  const auto& definitions = shipped<Act_RenWuCfg>();
  // Copied out of the list, which is a temporary and gone after this statement.
  const ListedTask gathering = listedTasks(shipped<Act_12139Cfg>(1)).front();
  EXPECT_FALSE(isTaskDone(definitions, gathering, 19'999'999));
  EXPECT_TRUE(isTaskDone(definitions, gathering, 20'000'000));
  // A target of 5 in the listed task takes the place of the definition's 20,000,000.
  EXPECT_TRUE(isTaskDone(definitions, {1, gathering.id, {}, 5}, 5));
  // An id without a definition is not done, even when the target it carries is reached.
  EXPECT_FALSE(isTaskDone(definitions, {1, 999, {}, 5}, 5));
}

TEST(ListedTasks, AnIdSplitsIntoStyleAndNumber) {
  // The last three digits are the number: 54006 is 54 * 1000 + 6. So 999 has no style and 2000 has
  // no number, and neither splits.
  EXPECT_EQ(splitActivityTaskId(54006), (ActivityTaskId{54, 6}));
  for (const std::int64_t id : {-1001, 0, 999, 2000}) EXPECT_FALSE(splitActivityTaskId(id)) << id;
}

}  // namespace
}  // namespace korvath::rules
