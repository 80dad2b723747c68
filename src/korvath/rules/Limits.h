#pragma once

#include <cstdint>
#include <limits>
#include <optional>

// Limits on how often something is bought, used or rewarded.

namespace korvath::rules {

/// The limit of what may be bought or used any number of times.
inline constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

/// What is left of a limit on purchases or uses, never below 0; none for a negative number used.
inline std::optional<std::int64_t> leftOfLimit(std::int64_t limit, std::int64_t used) {
  if (used < 0) return std::nullopt;
  return used < limit ? limit - used : 0;
}

}  // namespace korvath::rules
