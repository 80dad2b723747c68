#pragma once

#include <cstdint>
#include <optional>

#include "korvath/rules/activity/ideas/Prize.h"

// An item that ordinary play may drop. ../Drops.h says which tables have them.

namespace korvath::rules {

/// A chance that anything drops, then a pick from a pool.
struct Drop {
  std::int64_t chance = 0;  ///< in ten-thousandths
  PrizePool pool;

  bool operator==(const Drop&) const = default;
};

/// What drops for a `chanceRoll` from 0 to 9999 and a `poolRoll` below the pool's total weight. None for a miss, and
/// for any other rolls.
std::optional<Prize> rollDrop(const Drop& drop, std::int64_t chanceRoll, std::int64_t poolRoll);

}  // namespace korvath::rules
