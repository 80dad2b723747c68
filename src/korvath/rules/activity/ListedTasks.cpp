/*
 * Builds task lists for two activities and judges progress on a listed task. A list entry carries
 * an id and perhaps a target of its own; isTaskDone asks taskTarget, which needs that id's row in
 * the definitions table.
 */
#include "korvath/rules/activity/ListedTasks.h"

#include "korvath/rules/Lists.h"

namespace korvath::rules {

TaskList listedTasks(const config::Act_12130Cfg& row) {
  const auto task = [](std::int64_t number, const config::ActivityPointTask& entry) {
    return ListedTask{number, entry.taskId, {}, std::nullopt};
  };
  return zip(task, row.act);
}

TaskList listedTasks(const config::Act_12125Cfg& row, std::int64_t day) {
  // The first group that names the day wins, even if a later one names it too.
  for (const auto& [group, days] : row.time_N()) {
    if (contains(days, day)) return taskList(*row.renwu_N().find(group), *row.reward_N().find(group));
  }
  return {};
}

std::optional<ActivityTaskId> splitActivityTaskId(std::int64_t id) {
  constexpr std::int64_t kIdsPerStyle = 1000;
  const ActivityTaskId parts{.style = id / kIdsPerStyle, .number = id % kIdsPerStyle};
  // An id of 999 has style 0 and 16000 has number 0, so neither splits.
  if (parts.style < 1 || parts.number < 1) return std::nullopt;
  return parts;
}

std::optional<std::int64_t> taskTarget(const config::Table<config::Act_RenWuCfg>& definitions, const ListedTask& task) {
  const config::Act_RenWuCfg* definition = definitions.find(task.id);
  if (!definition) return std::nullopt;
  // A target carried by the task overrides the definition's canshu.
  return task.target.value_or(definition->canshu);
}

bool isTaskDone(const config::Table<config::Act_RenWuCfg>& definitions, const ListedTask& task, std::int64_t progress) {
  const std::optional<std::int64_t> target = taskTarget(definitions, task);
  return target && progress >= *target;
}

}  // namespace korvath::rules
