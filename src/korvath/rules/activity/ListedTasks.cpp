#include "korvath/rules/activity/ListedTasks.h"

#include <optional>

#include "korvath/rules/Lists.h"

namespace korvath::rules {

TaskList listedTasks(const config::Act_12130Cfg& row) {
  const auto task = [](std::int64_t number, const config::ActivityPointTask& entry) {
    return ListedTask{number, entry.taskId, {}, std::nullopt};
  };
  return zip(task, row.act);
}

TaskList listedTasks(const config::Act_12125Cfg& row, std::int64_t day) {
  for (const auto& [group, days] : row.time_N()) {
    if (contains(days, day)) return taskList(*row.renwu_N().find(group), *row.reward_N().find(group));
  }
  return {};
}

}  // namespace korvath::rules
