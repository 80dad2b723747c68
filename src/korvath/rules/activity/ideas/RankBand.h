#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/Family.h"
#include "korvath/config/rows/Shapes.h"

// Bands of ranks, each with a reward. ../Ranks.h says which tables have them.

namespace korvath::rules {

struct RankBand {
  std::int64_t number = 0;  ///< of its columns, its place in a list from 1, or its row's key
  config::RankRange ranks;
  config::Bundle reward;

  bool operator==(const RankBand&) const = default;
};

using BandList = std::vector<RankBand>;

/// Pairs ranges with rewards by number, and leaves out a band whose range is blank.
BandList bandList(config::FamilyView<config::RankRange> ranges, config::FamilyView<config::Bundle> rewards);
BandList bandList(config::FamilyView<config::RankRange> ranges, config::FamilyView<config::ItemPair> rewards);
BandList bandList(config::FamilyView<std::optional<config::RankRange>> ranges,
                  config::FamilyView<std::optional<config::ItemPair>> rewards);

}  // namespace korvath::rules
