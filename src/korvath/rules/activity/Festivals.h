#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/rows/ActivityFestivals.h"
#include "korvath/rules/Select.h"
#include "korvath/rules/activity/ideas/Drop.h"
#include "korvath/rules/activity/ideas/Prize.h"

// The blessings that a greeting card can carry, and the lanterns that play drops, each of which holds a riddle.

namespace korvath::rules {

/// The blessings of one set, by their numbers.
Rows<config::Act_12121_QianCfg> blessingSet(const config::Table<config::Act_12121_QianCfg>& blessings,
                                            std::int64_t set);

/// Numbers start again at 1 in each set. Null if there is no such blessing.
const config::Act_12121_QianCfg* findBlessing(const config::Table<config::Act_12121_QianCfg>& blessings,
                                              std::int64_t set, std::int64_t number);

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
