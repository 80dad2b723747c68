#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/rows/ActivityFestivals.h"
#include "korvath/rules/activity/Drops.h"
#include "korvath/rules/activity/Prizes.h"

// The lantern festival: play drops lanterns, and each holds a riddle.

namespace korvath::rules {

/// Either outcome grants a prize: a pool of one entry always gives that entry, whatever it weighs.
struct Lantern {
  std::int64_t points = 0;
  PrizePool solved;
  PrizePool failed;
};

/// None for an item that is no lantern.
std::optional<Lantern> lanternOf(const config::Act_12141Cfg& row, std::int64_t itemId);

/// The drop of source 1 or 2; none for any other. Only the server knows which play each source stands for.
std::optional<Drop> lanternDrop(const config::Act_12141Cfg& row, std::int64_t source);

}  // namespace korvath::rules
