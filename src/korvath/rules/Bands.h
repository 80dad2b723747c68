#pragma once

#include <cstdint>

#include "korvath/rules/Columns.h"

// Bands of ranks or levels: any tuple of a lowest and a highest number, both included.

namespace korvath::rules {

template <class Band>
bool holds(const Band& band, std::int64_t value) {
  const auto& [lowest, highest] = band;
  return lowest <= value && value <= highest;
}

/// The cell that goes, by number, with the first band that holds `value`; null if there is none.
template <class Bands, class Cells>
auto ofBand(const Bands& bands, const Cells& cells, std::int64_t value) -> decltype(numbered(cells, 0)) {
  for (const std::int64_t number : numbersOf(bands)) {
    if (holds(*numbered(bands, number), value)) return numbered(cells, number);
  }
  return nullptr;
}

}  // namespace korvath::rules
