#include "korvath/rules/Tasks.h"

#include <algorithm>

namespace korvath::rules {

using config::RenWuCfg;

namespace {

void appendMissing(std::vector<std::int64_t>& ids, const std::vector<std::int64_t>& more) {
  for (const std::int64_t id : more) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
}

}  // namespace

Rows<RenWuCfg> tasksInOrder(const config::Table<RenWuCfg>& tasks, const std::vector<std::int64_t>& ids) {
  return sortedBy(rowsOfKeys(tasks, ids), &RenWuCfg::paixu);
}

Rows<RenWuCfg> tasksOfCategory(const config::Table<RenWuCfg>& tasks, std::int64_t category) {
  if (category == 0) return {};
  return sortedBy(rowsWith(tasks, &RenWuCfg::huoyue_style, category), &RenWuCfg::paixu);
}

std::vector<std::int64_t> tasksOpenedBetween(const config::Table<config::RWkaiqi1Cfg>& levels, std::int64_t oldLevel,
                                             std::int64_t newLevel) {
  std::vector<std::int64_t> ids;
  for (const config::RWkaiqi1Cfg& level : levels) {
    if (level.key > oldLevel && level.key <= newLevel) appendMissing(ids, level.task_id);
  }
  return ids;
}

std::vector<std::int64_t> followingTasks(const RenWuCfg& task) {
  std::vector<std::int64_t> ids;
  appendMissing(ids, task.subtask_id);
  return ids;
}

bool isGoalReached(const RenWuCfg& task, std::int64_t progress) { return progress >= task.target_value; }

}  // namespace korvath::rules
