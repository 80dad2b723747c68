#pragma once

#include <cstdint>

#include "korvath/config/rows/ActivityLogin.h"
#include "korvath/config/rows/ActivityTasks.h"
#include "korvath/rules/OneOf.h"
#include "korvath/rules/Select.h"

// Which welcome a player gets after an absence.

namespace korvath::rules {

/// The row for a returning player: of those of the player's type, the one for the longest absence that `daysAway` has
/// reached. Null for an unknown type or a negative absence.
template <OneOf<config::Act_12129Cfg, config::Act_12130Cfg> Row>
const Row* returningPlayerPlan(const config::Table<Row>& plans, std::int64_t type, std::int64_t daysAway) {
  const auto isReached = [&](const Row& plan) { return plan.type == type && plan.lixian_day <= daysAway; };
  return highestBy(rowsWhere(plans, isReached), &Row::lixian_day);
}

}  // namespace korvath::rules
