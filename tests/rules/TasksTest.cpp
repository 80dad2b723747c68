/*
 * Checks how tasks are listed, which ones a rise in level opens, which follow a given task, and
 * when one is done. The lookups run on the shipped task table, and expected lists are compared in
 * order.
 */
#include "korvath/rules/Tasks.h"

#include <gmock/gmock.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using config::RenWuCfg;
using testing::ElementsAre;

TEST(Tasks, AreListedInDisplayOrder) {
  const auto& tasks = shipped<RenWuCfg>();
  // Id 7 is dropped from the result, and the others come back in display order whatever the order
  // they were passed in.
  EXPECT_THAT(keysOf(tasksInOrder(tasks, {40030104, 7, 40030102, 44000129})),
              ElementsAre(44000129, 40030102, 40030104));
  EXPECT_THAT(keysOf(tasksOfCategory(tasks, 3)), ElementsAre(45000075, 45000161));
  EXPECT_TRUE(tasksOfCategory(tasks, 0).empty());
}

TEST(Tasks, OpenAboveTheOldLevelAndUpToTheNew) {
  // The old level is excluded and the new one included, so a task is not opened twice: going from
  // 0 to 1 opens 44000129, and going on from 1 to 4 does not repeat it. A falling level opens
  // nothing.
  const struct {
    std::int64_t oldLevel, newLevel;
    std::vector<std::int64_t> opened;
  } cases[] = {
      {0, 1, {44000129}}, {1, 4, {}}, {20, 27, {45000155, 40030105}}, {80, 1000, {40021175, 45001101}}, {28, 20, {}},
  };
  for (const auto& [oldLevel, newLevel, opened] : cases) {
    EXPECT_EQ(tasksOpenedBetween(shipped<config::RWkaiqi1Cfg>(), oldLevel, newLevel), opened) << oldLevel;
  }
}

TEST(Tasks, AFollowerListedTwiceOpensOnce) {
  EXPECT_THAT(followingTasks(shipped<RenWuCfg>(44000129)),
              ElementsAre(40001096, 40002097, 40008098, 41011304, 40013100, 40021100, 40003001, 41021011));
}

TEST(Tasks, AreDoneAtTheirCount) {
  EXPECT_FALSE(isTaskDone(shipped<RenWuCfg>(44000129), 9));
  EXPECT_TRUE(isTaskDone(shipped<RenWuCfg>(44000129), 10));
}

}  // namespace
}  // namespace korvath::rules
