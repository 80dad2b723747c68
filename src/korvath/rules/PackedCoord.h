#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/rows/Shapes.h"

// A cell of the world map as the tables pack it: x * 1000 + y. The `pos` of a message need not be packed this way.

namespace korvath::rules {

/// None for a negative coordinate, an `x` too large to pack, or a `y` above 999, which would name another cell.
std::optional<std::int64_t> packCoord(config::Point cell);

/// None for a negative number.
std::optional<config::Point> unpackCoord(std::int64_t packed);

}  // namespace korvath::rules
