#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace korvath {

using Numbers = std::vector<std::int64_t>;

inline constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();

/// The item id of gold.
inline constexpr std::int64_t kGold = 20000001;

}  // namespace korvath
