#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/Table.h"
#include "korvath/config/rows/Vip.h"

// The VIP levels that recharging earns.

namespace korvath::rules {

/// The highest VIP level whose threshold the gold recharged in total has reached; none below that of level 0.
std::optional<std::int64_t> vipLevel(const config::Table<config::VIPdengjiCfg>& levels, std::int64_t goldRecharged);

}  // namespace korvath::rules
