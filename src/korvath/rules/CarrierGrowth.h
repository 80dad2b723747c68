#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/rows/CarrierGrowth.h"
#include "korvath/config/rows/Carriers.h"
#include "korvath/rules/Select.h"
#include "korvath/rules/Weights.h"

// A carrier's improvement and aptitude levels, and the synthesis of parts. The tables do not say which stat family a
// carrier reads, so the caller names it.

namespace korvath::rules {

/// One stat family at one level.
struct CarrierLevel {
  std::int64_t attack = 0;
  std::int64_t hitPoints = 0;
  std::int64_t speed = 0;
  std::int64_t hit = 0;
  std::int64_t dodge = 0;
  std::int64_t fleetAttack = 0;
  std::int64_t fleetHit = 0;
  std::int64_t fleetCritical = 0;
  config::Bundle cost;       ///< of reaching the level from the one below; empty at level 0
  std::int64_t payback = 0;  ///< in ten-thousandths

  bool operator==(const CarrierLevel&) const = default;
};

/// None for a level or a family that the table lacks.
std::optional<CarrierLevel> improvementLevel(const config::Table<config::HMgaijinCfg>& levels, std::int64_t level,
                                             std::int64_t family);

/// None for a level or a family that the table lacks.
std::optional<CarrierLevel> aptitudeLevel(const config::Table<config::HMzizhiCfg>& levels, std::int64_t level,
                                          std::int64_t family);

/// What it costs to bring a carrier to `level` from the level below. None above the cap of its class, `gaijin_max`,
/// which can itself be reached, and for a level or a family that the table lacks.
std::optional<config::Bundle> improvementCost(const config::Table<config::HMgaijinCfg>& levels,
                                              const config::HangMuCfg& carrier, std::int64_t level,
                                              std::int64_t family);

/// None for an attribute without a coefficient.
std::optional<std::int64_t> carrierCoefficient(const config::HMxishuCfg& coefficients, std::int64_t attributeId);

/// The parts that a synthesis of this quality can yield, in table order. Their weights are `tax`.
Rows<config::HMhechengCfg> synthesisPool(const config::Table<config::HMhechengCfg>& parts, std::int64_t quality);

/// Null for a part that no synthesis yields.
const config::HMhechengCfg* synthesisEntry(const config::Table<config::HMhechengCfg>& parts, std::int64_t partId);

/// The chance of a part among those of its own quality; none for a part without an entry or a pool without weight.
std::optional<Chance> synthesisChance(const config::Table<config::HMhechengCfg>& parts, std::int64_t partId);

}  // namespace korvath::rules
