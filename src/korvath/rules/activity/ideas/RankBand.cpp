/*
 * Joins rank ranges with rewards by number, in the order of the ranges; the overloads differ only
 * in cell types and share one template.
 */
#include "korvath/rules/activity/ideas/RankBand.h"

#include "korvath/rules/Bundles.h"

namespace korvath::rules {

using namespace config;

namespace {

template <class Range, class Reward>
BandList bandsOf(FamilyView<Range> ranges, FamilyView<Reward> rewards) {
  BandList all;
  for (const auto& [number, cell] : ranges) {
    // A plain range becomes a filled optional, so one test serves both kinds of cell.
    const std::optional<RankRange> ranks = cell;
    const Reward* reward = rewards.find(number);
    // A range whose number has no reward is dropped too.
    if (ranks && reward) all.push_back({number, *ranks, asBundle(*reward)});
  }
  return all;
}

}  // namespace

BandList bandList(FamilyView<RankRange> ranges, FamilyView<Bundle> rewards) { return bandsOf(ranges, rewards); }
BandList bandList(FamilyView<RankRange> ranges, FamilyView<ItemPair> rewards) { return bandsOf(ranges, rewards); }

BandList bandList(FamilyView<std::optional<RankRange>> ranges, FamilyView<std::optional<ItemPair>> rewards) {
  return bandsOf(ranges, rewards);
}

}  // namespace korvath::rules
