#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/rows/ActivityBoards.h"

namespace korvath::rules {

struct MultiplierTurn {
  config::MultiplierTurnCondition condition;     ///< which the server judges
  std::int64_t price = 0;                        ///< in gold
  std::vector<config::WeightedMultiplier> pool;  ///< for `pick` and `chanceOf`
};

/// A turn of the multiplier draw, counted from 1. None past the last, and for one whose price is not positive.
inline std::optional<MultiplierTurn> multiplierTurn(const config::Act_12159Cfg& row, std::int64_t turn) {
  const std::int64_t* price = row.cost_N().find(turn);
  const auto* pool = row.reward_N().find(turn);
  if (price == nullptr || pool == nullptr || *price <= 0) return std::nullopt;
  return MultiplierTurn{*row.conditong_N().find(turn), *price, *pool};
}

}  // namespace korvath::rules
