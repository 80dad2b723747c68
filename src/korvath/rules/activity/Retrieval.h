#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/rows/ActivityBonuses.h"

// Buying back rewards that a player has missed.

namespace korvath::rules {

/// Paid in gold or in crystal ore, as the player chooses.
struct Retrieval {
  std::int64_t gold = 0;
  std::int64_t crystalOre = 0;
  config::Bundle reward;  ///< empty where the table leaves it to the server

  bool operator==(const Retrieval&) const = default;
};

/// True for pirate rewards. Every other kind is priced by the unit.
bool isPricedByStep(const config::Act_12135Cfg& kind);

/// None for fewer than one unit, and for a kind that is priced by step or lacks a positive price.
std::optional<Retrieval> retrievalOfUnits(const config::Act_12135Cfg& kind, std::int64_t units);

/// One step, counted from 1. None for a step that the kind does not have, or that lacks a positive price.
std::optional<Retrieval> retrievalOfStep(const config::Act_12135Cfg& kind, std::int64_t step);

}  // namespace korvath::rules
