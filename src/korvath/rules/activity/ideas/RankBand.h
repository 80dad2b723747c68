#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/Family.h"
#include "korvath/config/rows/Shapes.h"
#include "korvath/rules/Bundles.h"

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
template <class Range, std::size_t N, class Reward, std::size_t M>
BandList bandList(const config::Family<Range, N>& ranges, const config::Family<Reward, M>& rewards) {
  BandList all;
  for (const auto& [number, cell] : ranges) {
    const std::optional<config::RankRange> ranks = cell;
    const Reward* reward = rewards.find(number);
    if (ranks && reward) all.push_back({number, *ranks, asBundle(*reward)});
  }
  return all;
}

}  // namespace korvath::rules
