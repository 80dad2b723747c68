#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/Table.h"
#include "korvath/config/rows/Chests.h"

// The chests that are opened in sets, at a rising cost.

namespace korvath::rules {

enum class ChestPayment { Keys, Gem };

/// The keys or the gem that an opening of a set costs, counted from 1; none once the set is used up.
std::optional<std::int64_t> chestOpeningCost(const config::Table<config::BaoxiangCfg>& openings, std::int64_t opening,
                                             ChestPayment payment);

}  // namespace korvath::rules
