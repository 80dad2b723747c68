#pragma once

#include <cstdint>

#include "korvath/config/Table.h"
#include "korvath/config/rows/MilitaryRanks.h"

// The ladder of military ranks. Who gets the limited seats of the high ranks is for the server to decide.

namespace korvath::rules {

/// Null for the top rank, and for a number that is no rank.
const config::JunXianCfg* nextMilitaryRank(const config::Table<config::JunXianCfg>& ranks, std::int64_t rank);

/// Whether a player has at least the rank's level and at least its merit.
bool qualifiesFor(const config::JunXianCfg& rank, std::int64_t playerLevel, std::int64_t merit);

/// The highest rank that a player qualifies for, or null.
const config::JunXianCfg* highestMilitaryRank(const config::Table<config::JunXianCfg>& ranks, std::int64_t playerLevel,
                                              std::int64_t merit);

}  // namespace korvath::rules
