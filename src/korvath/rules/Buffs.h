#pragma once

#include <cstdint>

#include "korvath/config/rows/Buffs.h"
#include "korvath/rules/Select.h"

// Timed bonuses. How a new buff meets an active one is for the server to decide.

namespace korvath::rules {

/// The buffs of a resource, without those that have no row; empty for an item that is no resource.
Rows<config::BuffCfg> resourceBuffs(const config::Table<config::CKbuffCfg>& resources,
                                    const config::Table<config::BuffCfg>& buffs, std::int64_t resourceId);

}  // namespace korvath::rules
