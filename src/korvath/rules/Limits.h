#pragma once

#include <cstdint>
#include <optional>

namespace korvath::rules {

/// What is left of a limit on purchases or uses, never below 0; none for a negative number used.
inline std::optional<std::int64_t> leftOfLimit(std::int64_t limit, std::int64_t used) {
  if (used < 0) return std::nullopt;
  return used < limit ? limit - used : 0;
}

}  // namespace korvath::rules
