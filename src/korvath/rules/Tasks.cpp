/*
 * Selects tasks by id, category or level and puts rows in display order; rows that tie on `paixu`
 * keep the order in which they were selected.
 */
#include "korvath/rules/Tasks.h"

#include "korvath/rules/Lists.h"

namespace korvath::rules {

using config::RenWuCfg;

Rows<RenWuCfg> tasksInOrder(const config::Table<RenWuCfg>& tasks, const std::vector<std::int64_t>& ids) {
  return sortedBy(rowsOfKeys(tasks, ids), &RenWuCfg::paixu);
}

Rows<RenWuCfg> tasksOfCategory(const config::Table<RenWuCfg>& tasks, std::int64_t category) {
  // Without this, 0 would match the rows whose column holds 0.
  if (category == 0) return {};
  return sortedBy(rowsWith(tasks, &RenWuCfg::huoyue_style, category), &RenWuCfg::paixu);
}

std::vector<std::int64_t> tasksOpenedBetween(const config::Table<config::RWkaiqi1Cfg>& levels, std::int64_t oldLevel,
                                             std::int64_t newLevel) {
  std::vector<std::int64_t> ids;
  for (const config::RWkaiqi1Cfg& level : levels) {
    // The old level is left out and the new one included, so successive level-ups neither skip nor
    // repeat a level: from 3 to 5 opens those of 4 and 5.
    if (level.key > oldLevel && level.key <= newLevel) {
      ids.insert(ids.end(), level.task_id.begin(), level.task_id.end());
    }
  }
  return eachOnce(ids);
}

std::vector<std::int64_t> followingTasks(const RenWuCfg& task) { return eachOnce(task.subtask_id); }

bool isTaskDone(const RenWuCfg& task, std::int64_t progress) { return progress >= task.target_value; }

}  // namespace korvath::rules
