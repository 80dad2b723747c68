#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/rows/ActivityCrafting.h"

// The two activities whose steps are climbed by luck. The server decides how a player moves on them.

namespace korvath::rules {

/// The bundle of a step, counted from 0; none for a step that the row does not have.
std::optional<config::Bundle> rewardAtStep(const config::Act_12034Cfg& row, std::int64_t step);

/// An item's chance in ten-thousandths at a step, counted from 1; none for a step or item that the row lacks.
std::optional<std::int64_t> chanceAtStep(const config::Act_12043Cfg& row, std::int64_t itemId, std::int64_t step);

}  // namespace korvath::rules
