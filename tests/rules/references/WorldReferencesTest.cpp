/*
 * Checks the references among the shipped tasks, chapters, battles and battlefields. Tasks are
 * followed to their parents, subtasks and categories, and battles are walked chapter by chapter
 * along the campaign's chain. Battlefields without a row are held to a fixed list instead of being
 * forbidden.
 */
#include <gmock/gmock.h>

#include <cstddef>
#include <cstdint>
#include <set>

#include "korvath/config/rows/Carriers.h"
#include "korvath/config/rows/Tasks.h"
#include "korvath/rules/Campaign.h"
#include "korvath/rules/JumpCode.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using config::RenWuCfg;
using config::ZhangJieCfg;
using config::ZhanYiCfg;

TEST(WorldReferences, TasksNameTasksCategoriesAndScreens) {
  const auto& tasks = shipped<RenWuCfg>();
  for (const RenWuCfg& task : tasks) {
    SCOPED_TRACE(task.key);
    for (const auto& links : {task.parent_task_id, task.subtask_id}) {
      for (const std::int64_t id : links) EXPECT_TRUE(tasks.contains(id)) << id;
    }
    // Zero means that the task has no category.
    EXPECT_TRUE(task.huoyue_style == 0 || shipped<config::RWhuoyueCfg>().contains(task.huoyue_style));
    EXPECT_TRUE(splitJumpCode(task.model));
  }
}

TEST(WorldReferences, ALevelOpensTasksThatItsPlayerMayTake) {
  for (const auto& level : shipped<config::RWkaiqi1Cfg>()) {
    // A task that asks for level 10 may be opened by row 10 or a later one, but not by row 9.
    for (const std::int64_t id : level.task_id) EXPECT_LE(shipped<RenWuCfg>(id).zhujue_lv, level.key) << id;
  }
}

TEST(WorldReferences, TheChaptersListEveryBattleInChainOrder) {
  // Kept outside the chapter loop, so that a chapter's first battle is linked to the last battle
  // of the chapter before.
  const ZhanYiCfg* previous = nullptr;
  std::size_t listed = 0;
  for (const ZhangJieCfg* chapter : chapterChain(shipped<ZhangJieCfg>())) {
    EXPECT_TRUE(shipped<config::BattleMapCfg>().contains(chapter->map_id)) << chapter->key;
    EXPECT_EQ(chapter->zhanyi_pos.size(), chapter->zhanyi.size()) << chapter->key;
    std::int64_t place = 0;
    for (const std::int64_t id : chapter->zhanyi) {
      SCOPED_TRACE(id);
      const auto& battle = shipped<ZhanYiCfg>(id);
      // Places count from 1 and start again in each chapter, so a chapter's second battle must
      // have the id made from its key and 2.
      EXPECT_EQ(id, battleIdOf({chapter->key, ++place}));
      EXPECT_EQ(battle.zhangjie_id, chapter->key);
      // The very first battle of the campaign has no predecessor and must hold 0.
      EXPECT_EQ(battle.qianzhi_id, previous ? previous->key : 0);
      EXPECT_TRUE(!previous || previous->houzhi_id == id);
      previous = &battle;
      ++listed;
    }
  }
  // Catches a battle that has a row but stands in no chapter, which the walk itself would never
  // visit.
  EXPECT_EQ(listed, shipped<ZhanYiCfg>().size());
}

TEST(WorldReferences, EnemiesFightWithKnownCarrierParts) {
  for (const ZhanYiCfg& battle : shipped<ZhanYiCfg>()) {
    for (const config::EnemyPart& part : battle.jineng) {
      EXPECT_TRUE(shipped<config::HangMuSkillCfg>().contains(part.partId)) << battle.key;
    }
  }
}

TEST(WorldReferences, BattlefieldsDangleOnPurpose) {
  std::set<std::int64_t> dangling;
  for (const ZhanYiCfg& battle : shipped<ZhanYiCfg>()) {
    if (!shipped<config::BattleMapCfg>().contains(battle.map_id)) dangling.insert(battle.map_id);
  }
  // The set merges battles that share a battlefield. A third missing id fails, and so does a row
  // added for either of these two.
  EXPECT_THAT(dangling, testing::ElementsAre(3005, 3006));
}

}  // namespace
}  // namespace korvath::rules
