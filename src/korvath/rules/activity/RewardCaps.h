#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/Rows.h"
#include "korvath/rules/Limits.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/OneOf.h"

// How often the events on the world map reward one player for a kill or a tap:
//
//   if (rewardsLeft(row, rewarded) > 0) show(row.reward);
//
// The server decides which actions a cap counts, and over what period.

namespace korvath::rules {

/// Each on a count of its own.
using RewardCaps = std::vector<std::int64_t>;

template <OneOf<config::Act_12090Cfg, config::Act_12091Cfg, config::Act_12093Cfg, config::Act_12150Cfg> Row>
RewardCaps rewardCaps(const Row& row) {
  return {row.rewardnum};
}

template <OneOf<config::Act_12095Cfg, config::Act_12115Cfg> Row>
RewardCaps rewardCaps(const Row& row) {
  return {row.rewardnum_1};
}

inline RewardCaps rewardCaps(const config::Act_12087Cfg& row) { return {row.rewardnum_1, row.rewardnum}; }

inline RewardCaps rewardCaps(const config::Act_12141Cfg& row) {
  return {row.rewardnum_1, row.rewardnum_2, row.rewardnum_3, row.rewardnum_4};
}

/// The event's own, then that for pirates and that on the world map.
inline RewardCaps rewardCaps(const config::Act_12184Cfg& row) {
  return {row.rewardnum_1, row.haidaoLimit, row.dadituLimit};
}

/// How many more actions are rewarded under a cap, counted from 1. None for a cap that the row does not have, or a
/// negative number `rewarded`.
template <class Row>
std::optional<std::int64_t> rewardsLeft(const Row& row, std::int64_t rewarded, std::int64_t cap = 1) {
  const auto limit = copyOf(atNumber(rewardCaps(row), cap));
  return limit ? leftOfLimit(*limit, rewarded) : std::nullopt;
}

}  // namespace korvath::rules
