#pragma once

#include <cstdint>

#include "korvath/rules/Lists.h"

// Bands of ranks or levels: any tuple of a lowest and a highest number, both included.

namespace korvath::rules {

template <class Band>
bool bandHolds(const Band& band, std::int64_t value) {
  const auto& [lowest, highest] = band;
  return lowest <= value && value <= highest;
}

/// The cell that goes, by number, with the first band that holds `value`; null if there is none.
template <class Bands, class Cells>
auto besideBand(const Bands& bands, const Cells& cells, std::int64_t value) {
  return besideFirst(bands, cells, [&](const auto& band) { return bandHolds(band, value); });
}

}  // namespace korvath::rules
