#pragma once

#include <cstdint>
#include <vector>

#include "korvath/config/rows/Tasks.h"
#include "korvath/rules/Select.h"

// The player's tasks: their order, what opens them, and when they are done.

namespace korvath::rules {

/// The tasks of `ids` in display order. An id without a row is passed over.
Rows<config::RenWuCfg> tasksInOrder(const config::Table<config::RenWuCfg>& tasks, const std::vector<std::int64_t>& ids);

/// The tasks of one activity category, in display order. 0 is no category, and has none.
Rows<config::RenWuCfg> tasksOfCategory(const config::Table<config::RenWuCfg>& tasks, std::int64_t category);

/// The ids of the tasks that open above `oldLevel` and up to `newLevel`, by level, each once.
std::vector<std::int64_t> tasksOpenedBetween(const config::Table<config::RWkaiqi1Cfg>& levels, std::int64_t oldLevel,
                                             std::int64_t newLevel);

/// The ids of the tasks that finishing `task` opens, each once. They need not name it as their parent.
std::vector<std::int64_t> followingTasks(const config::RenWuCfg& task);

/// `progress` is the `curVal` that the server reports.
bool isTaskDone(const config::RenWuCfg& task, std::int64_t progress);

}  // namespace korvath::rules
