#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

#include "korvath/config/rows/ActivityCrafting.h"

namespace korvath::rules {

/// The count of VIP chest 1, 2 or 3 at a VIP level, from 0; none for any other chest or a level that is not listed.
inline std::optional<std::int64_t> vipChestCount(const config::Act_12015Cfg& row, std::int64_t chest,
                                                 std::int64_t vipLevel) {
  const auto* counts = row.huangjin_N().find(chest);
  if (counts == nullptr || vipLevel < 0 || vipLevel >= std::ssize(*counts)) return std::nullopt;
  return (*counts)[static_cast<std::size_t>(vipLevel)];
}

}  // namespace korvath::rules
