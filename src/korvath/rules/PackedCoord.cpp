/*
 * Packs a map cell into one integer and splits it again: x 12 and y 34 become 12034.
 */
#include "korvath/rules/PackedCoord.h"

#include <limits>

namespace korvath::rules {
namespace {

constexpr std::int64_t kCellsPerColumn = 1000;
constexpr std::int64_t kMostPacked = std::numeric_limits<std::int64_t>::max();

}  // namespace

std::optional<std::int64_t> packCoord(config::Point cell) {
  if (cell.x < 0 || cell.y < 0 || cell.y >= kCellsPerColumn) return std::nullopt;
  // Divides instead of multiplying, so that the test itself cannot overflow; y is already known to
  // be from 0 to 999.
  if (cell.x > (kMostPacked - cell.y) / kCellsPerColumn) return std::nullopt;
  return cell.x * kCellsPerColumn + cell.y;
}

std::optional<config::Point> unpackCoord(std::int64_t packed) {
  if (packed < 0) return std::nullopt;
  return config::Point{packed / kCellsPerColumn, packed % kCellsPerColumn};
}

}  // namespace korvath::rules
