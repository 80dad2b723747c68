#pragma once

#include <cstdint>
#include <string_view>

#include "korvath/config/Table.h"
#include "korvath/config/rows/ActivityCodes.h"

// The codes that a player types for a reward.

namespace korvath::rules {

/// The row of a code, expired or not. Null unless `typed` is a known code's eight ASCII digits and nothing else.
const config::duihuanmaCfg* findRedeemCode(const config::Table<config::duihuanmaCfg>& codes, std::string_view typed);

/// A code is valid up to the second before its `time`.
bool hasExpired(const config::duihuanmaCfg& code, std::int64_t unixSeconds);

}  // namespace korvath::rules
