#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/Family.h"
#include "korvath/config/rows/Shapes.h"
#include "korvath/rules/Lists.h"

// The tasks that an activity picks from `Act_RenWuCfg`. ../ListedTasks.h says which tables have such lists.

namespace korvath::rules {

struct ListedTask {
  std::int64_t number = 0;             ///< of its columns, or its place in a list from 1
  std::int64_t id = 0;                 ///< a key of `Act_RenWuCfg`
  config::Bundle reward;               ///< the activity's, which is granted in place of the task's own
  std::optional<std::int64_t> target;  ///< the activity's, where it sets one in place of the task's own

  bool operator==(const ListedTask&) const = default;
};

using TaskList = std::vector<ListedTask>;

/// Pairs task ids with rewards by number; each may be a family or a list.
template <class Ids, class Rewards>
TaskList taskList(const Ids& ids, const Rewards& rewards) {
  const auto task = [](std::int64_t number, std::int64_t id, const config::Bundle& reward) {
    return ListedTask{number, id, reward, std::nullopt};
  };
  return zip(task, ids, rewards);
}

/// The same, with a target for each task.
TaskList taskList(const std::vector<std::int64_t>& ids, const std::vector<config::Bundle>& rewards,
                  const std::vector<std::int64_t>& targets);

/// The same, where each numbered column wraps its id or reward in a list of one. An empty list is no task.
TaskList taskListOfWrapped(config::FamilyView<std::vector<std::int64_t>> ids,
                           config::FamilyView<std::vector<config::Bundle>> rewards);

}  // namespace korvath::rules
