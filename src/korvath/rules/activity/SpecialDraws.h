#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/rows/ActivityBoards.h"
#include "korvath/config/rows/ActivityRanks.h"
#include "korvath/rules/OneOf.h"
#include "korvath/rules/activity/ideas/Prize.h"

// What some draws have beside their pools and their prices.

namespace korvath::rules {

// The draws of carrier equipment.

/// Whether the next draw adds purple equipment, given the draw points before it. The server picks the piece, and
/// says whether the points then start again.
template <OneOf<config::Act_12076Cfg, config::Act_12104Cfg> Row>
bool isExtraGrantDue(const Row& row, std::int64_t points) {
  return points >= row.jifen;
}

/// The pool of the one further prize for buying ten draws at once.
PrizePool tenDrawBonusPool(const config::Act_12171Cfg& row);

// The board from which icons are cleared. Colour 1 is green, 2 blue and 3 yellow; clearing one draws from
// `drawPool(row, colour)`.

/// What a colour's progress is rewarded from. Empty below the colour's target, and for a colour that has none.
PrizePool progressPool(const config::Act_12137Cfg& row, std::int64_t colour, std::int64_t progress);

// The multiplier draw.

struct MultiplierTurn {
  config::MultiplierTurnCondition condition;     ///< which the server judges
  std::int64_t price = 0;                        ///< in gold
  std::vector<config::WeightedMultiplier> pool;  ///< for `pick` and `chanceOf`
};

/// A turn, counted from 1. None past the last, and for one whose price is not positive.
std::optional<MultiplierTurn> multiplierTurn(const config::Act_12159Cfg& row, std::int64_t turn);

}  // namespace korvath::rules
