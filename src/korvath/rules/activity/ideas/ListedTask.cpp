/*
 * Builds task lists by joining an activity's ids and rewards, and in one form its targets, on
 * their number.
 */
#include "korvath/rules/activity/ideas/ListedTask.h"

namespace korvath::rules {

TaskList taskList(const std::vector<std::int64_t>& ids, const std::vector<config::Bundle>& rewards,
                  const std::vector<std::int64_t>& targets) {
  const auto task = [](std::int64_t number, std::int64_t id, const config::Bundle& reward, std::int64_t target) {
    return ListedTask{number, id, reward, target};
  };
  return zip(task, ids, rewards, targets);
}

TaskList taskListOfWrapped(config::FamilyView<std::vector<std::int64_t>> ids,
                           config::FamilyView<std::vector<config::Bundle>> rewards) {
  TaskList tasks;
  for (const auto& [number, id] : ids) {
    const std::vector<config::Bundle>* reward = rewards.find(number);
    // A number enters the list only with both a first id and a first reward; later elements are
    // ignored. The target stays unset, which leaves the task's own in force.
    if (!id.empty() && reward && !reward->empty()) tasks.push_back({number, id.front(), reward->front(), std::nullopt});
  }
  return tasks;
}

}  // namespace korvath::rules
