#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/Family.h"
#include "korvath/config/rows/Shapes.h"
#include "korvath/rules/Weights.h"

// The outcomes among which one draw picks by weight. ../Pools.h says which tables have such pools.

namespace korvath::rules {

struct Prize {
  std::int64_t group = 1;  ///< where numbered columns are drawn as one pool, the number of its own: a wheel's sector
  config::Bundle reward;
  std::int64_t weight = 0;
  std::int64_t points = 0;  ///< the draw points that it earns

  bool operator==(const Prize&) const = default;
};

/// In the table's order, with the prizes of weight 0. `totalWeight`, `chanceOf` and `pick` work on it.
using PrizePool = std::vector<Prize>;
using PrizePools = std::vector<PrizePool>;

/// The chance that a draw ends in a group; none for a group that the pool lacks, or if nothing can be drawn.
std::optional<Chance> groupChance(const PrizePool& pool, std::int64_t group);

/// The chance that a draw grants an item, in any count; none for an item that the pool lacks, or if nothing can be
/// drawn.
std::optional<Chance> itemChance(const PrizePool& pool, std::int64_t itemId);

/// What an entry's fourth number means. Some tables use it for a mark that plays no part in the draw.
enum class FourthNumber { Ignored, Points };

PrizePool asPrizes(const config::Pool& entries, FourthNumber fourth = FourthNumber::Ignored);

/// A pool for each of the columns.
PrizePools drawnApart(config::FamilyView<config::Pool> columns, FourthNumber fourth = FourthNumber::Ignored);

/// One pool of all the columns, whose weights share a scale.
PrizePool drawnAsOne(config::FamilyView<config::Pool> columns, FourthNumber fourth = FourthNumber::Ignored);

}  // namespace korvath::rules
