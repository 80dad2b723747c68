#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/Rows.h"
#include "korvath/config/Table.h"
#include "korvath/rules/OneOf.h"
#include "korvath/rules/activity/ideas/ListedTask.h"

// The task list of every activity that has one:
//
//   for (const ListedTask& task : listedTasks(row)) show(definitions.find(task.id), task.reward);

namespace korvath::rules {

template <OneOf<config::Act_12199Cfg, config::Act_12200Cfg, config::Act_12201Cfg, config::Act_12204Cfg,
                config::Act_12205Cfg, config::Act_12206Cfg>
              Row>
TaskList listedTasks(const Row& row) {
  return taskList(row.renwu_1, row.item_1);
}

template <OneOf<config::Act_12169Cfg, config::Act_12193Cfg> Row>
TaskList listedTasks(const Row& row) {
  return taskList(row.task, row.Reward1, row.Condition);
}

inline TaskList listedTasks(const config::Act_12121Cfg& row) { return taskList(row.rewu, row.reward); }
inline TaskList listedTasks(const config::Act_12127Cfg& row) { return taskList(row.renwu_N(), row.rwreward_N()); }
inline TaskList listedTasks(const config::Act_12139Cfg& row) { return taskList(row.renwu, row.rwreward); }
inline TaskList listedTasks(const config::Act_12182Cfg& row) { return taskList(row.task, row.taskReward); }

inline TaskList listedTasks(const config::Act_12146Cfg& row) {
  return taskListOfWrapped(row.renwu_N(), row.rwreward_N());
}

/// These tasks earn activity points, and no items.
TaskList listedTasks(const config::Act_12130Cfg& row);

/// The tasks offered on a day of the activity, counted from 1; none on a day that no group names.
TaskList listedTasks(const config::Act_12125Cfg& row, std::int64_t day);

// The tasks' own rows.

struct ActivityTaskId {
  std::int64_t style = 0;
  std::int64_t number = 0;  ///< within the style, from 1

  bool operator==(const ActivityTaskId&) const = default;
};

/// 16001 is task 1 of style 16. None unless both parts are at least 1.
std::optional<ActivityTaskId> splitActivityTaskId(std::int64_t id);

/// The amount that finishes the task; none for an id without a row.
std::optional<std::int64_t> taskTarget(const config::Table<config::Act_RenWuCfg>& definitions, const ListedTask& task);

/// A task without a row is never done.
bool isTaskDone(const config::Table<config::Act_RenWuCfg>& definitions, const ListedTask& task, std::int64_t progress);

}  // namespace korvath::rules
