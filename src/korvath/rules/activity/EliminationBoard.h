#pragma once

#include <cstdint>

#include "korvath/config/rows/ActivityBoards.h"
#include "korvath/rules/activity/Prizes.h"

// The board from which icons are cleared. Colour 1 is green, 2 blue and 3 yellow; clearing one draws from
// `drawPool(row, colour)`.

namespace korvath::rules {

/// What a colour's progress is rewarded from. Empty below the colour's target, and for a colour that has none.
inline PrizePool progressPool(const config::Act_12137Cfg& row, std::int64_t colour, std::int64_t progress) {
  const std::int64_t* target = row.mubiao_N().find(colour);
  const config::Pool* entries = row.chreward_N().find(colour);
  return target && entries && progress >= *target ? asPrizes(*entries) : PrizePool{};
}

}  // namespace korvath::rules
