#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/rows/Buildings.h"
#include "korvath/rules/Resources.h"
#include "korvath/rules/Select.h"

// Upgrading the tank factory and the crystal-ore plant, and what building levels open.

namespace korvath::rules {

struct BuildingUpgrade {
  std::int64_t commandCentreLevel = 0;  ///< the lowest that allows it
  std::int64_t seconds = 0;
  Resources cost;
  Resources refund;  ///< what cancelling gives back, rounded down

  bool operator==(const BuildingUpgrade&) const = default;
};

/// The upgrade that leads to `level`. None for level 0, where every building starts, for a level without a row, and
/// for one with a negative cost or time.
std::optional<BuildingUpgrade> upgradeTo(const config::Table<config::BGCshengjiCfg>& factory, std::int64_t level);
std::optional<BuildingUpgrade> upgradeTo(const config::Table<config::BaoSKCshengjiCfg>& plant, std::int64_t level);

bool isUpgradeOpen(const BuildingUpgrade& upgrade, std::int64_t commandCentreLevel);

/// What opens at the levels of one type of building, by rising level.
Rows<config::BuildSpecialLvCfg> buildingLevelEvents(const config::Table<config::BuildSpecialLvCfg>& events,
                                                    std::int64_t buildingType);

}  // namespace korvath::rules
