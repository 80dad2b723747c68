#include "korvath/rules/activity/ideas/ListedTask.h"

namespace korvath::rules {

TaskList taskList(const std::vector<std::int64_t>& ids, const std::vector<config::Bundle>& rewards,
                  const std::vector<std::int64_t>& targets) {
  const auto task = [](std::int64_t number, std::int64_t id, const config::Bundle& reward, std::int64_t target) {
    return ListedTask{number, id, reward, target};
  };
  return zip(task, ids, rewards, targets);
}

}  // namespace korvath::rules
