#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "korvath/config/Table.h"
#include "korvath/config/rows/ActivityCodes.h"

// The daily login lottery, which grants one entry of each of its three lists.

namespace korvath::rules {

/// A number for each list.
using PerLotteryList = std::array<std::int64_t, 3>;

/// The three rewards that the rolls draw; none unless each roll lies from 0 up to, but without, its list's total
/// weight.
std::optional<config::Bundle> drawLoginLottery(const config::MeiRiDengLuCfg& lottery, const PerLotteryList& rolls);

/// The three rewards that the server's answer names. Indices count from 1, so an answer left at its defaults names
/// nothing. None for a key without a row, or if any index is outside its list.
std::optional<config::Bundle> loginLotteryRewards(const config::Table<config::MeiRiDengLuCfg>& lotteries,
                                                  std::int64_t rewardKey, const PerLotteryList& indices);

}  // namespace korvath::rules
