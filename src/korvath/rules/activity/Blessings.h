#pragma once

#include <cstdint>

#include "korvath/config/rows/ActivityFestivals.h"
#include "korvath/rules/Select.h"

// The blessings that a greeting card can carry.

namespace korvath::rules {

/// The blessings of one set, by their numbers.
Rows<config::Act_12121_QianCfg> blessingSet(const config::Table<config::Act_12121_QianCfg>& blessings,
                                            std::int64_t set);

/// Numbers start again at 1 in each set. Null if there is no such blessing.
const config::Act_12121_QianCfg* blessing(const config::Table<config::Act_12121_QianCfg>& blessings, std::int64_t set,
                                          std::int64_t number);

}  // namespace korvath::rules
