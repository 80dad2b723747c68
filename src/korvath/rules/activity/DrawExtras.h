#pragma once

#include <cstdint>

#include "korvath/config/rows/ActivityBoards.h"
#include "korvath/config/rows/ActivityRanks.h"
#include "korvath/rules/OneOf.h"
#include "korvath/rules/activity/Prizes.h"

// What the draws of carrier equipment grant beside the prize drawn.

namespace korvath::rules {

/// Whether the next draw adds purple equipment, given the draw points before it. The server picks the piece, and
/// says whether the points then start again.
template <OneOf<config::Act_12076Cfg, config::Act_12104Cfg> Row>
bool extraGrantDue(const Row& row, std::int64_t points) {
  return points >= row.jifen;
}

/// The pool of the one further prize for buying ten draws at once.
inline PrizePool tenDrawBonusPool(const config::Act_12171Cfg& row) { return asPrizes(row.reward_sp); }

}  // namespace korvath::rules
