/*
 * Takes task ids apart, builds an activity's task lists from its columns, and judges progress
 * against a target. A listed task may carry its own target; otherwise `taskTarget` falls back on
 * the definition table, and `isTaskDone` relies on that choice.
 */
#include "korvath/rules/activity/TaskList.h"

namespace korvath::rules {
namespace {

constexpr std::int64_t kIdsPerStyle = 1000;

}  // namespace

std::optional<ActivityTaskId> splitActivityTaskId(std::int64_t id) {
  const ActivityTaskId parts{.style = id / kIdsPerStyle, .number = id % kIdsPerStyle};
  // 12003 splits into style 12 and number 3, while 12000 leaves number 0 and 999 leaves style 0,
  // so both are refused. Negative ids fail too, as neither part can come out positive.
  if (parts.style < 1 || parts.number < 1) return std::nullopt;
  return parts;
}

std::optional<std::int64_t> taskTarget(const config::Table<config::Act_RenWuCfg>& definitions, const ListedTask& task) {
  // The id must be defined even if the task sets its own target.
  const config::Act_RenWuCfg* definition = definitions.find(task.id);
  if (definition == nullptr) return std::nullopt;
  return task.target.value_or(definition->canshu);
}

bool isTaskDone(const config::Table<config::Act_RenWuCfg>& definitions, const ListedTask& task, std::int64_t progress) {
  const std::optional<std::int64_t> target = taskTarget(definitions, task);
  return target && progress >= *target;
}

TaskList taskList(const std::vector<std::int64_t>& ids, const std::vector<config::Bundle>& rewards,
                  const std::vector<std::int64_t>& targets) {
  const auto task = [](std::int64_t number, std::int64_t id, const config::Bundle& reward, std::int64_t target) {
    return ListedTask{number, id, reward, target};
  };
  return zip(task, ids, rewards, targets);
}

TaskList taskListOfWrapped(const config::Family<std::vector<std::int64_t>>& ids,
                           const config::Family<std::vector<config::Bundle>>& rewards) {
  TaskList tasks;
  for (const auto& [number, id] : ids) {
    const std::vector<config::Bundle>* reward = rewards.find(number);
    // Only the first element of each wrapper counts. The target stays unset, so `taskTarget` takes
    // the definition's.
    if (!id.empty() && reward && !reward->empty()) tasks.push_back({number, id.front(), reward->front(), std::nullopt});
  }
  return tasks;
}

}  // namespace korvath::rules
