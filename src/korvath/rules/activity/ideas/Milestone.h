#pragma once

#include <cstdint>
#include <vector>

#include "korvath/config/Family.h"
#include "korvath/config/Table.h"
#include "korvath/config/rows/Shapes.h"
#include "korvath/rules/Bundles.h"
#include "korvath/rules/Lists.h"

// Thresholds on one running total, each with a reward. ../Milestones.h says which tables have such ladders.

namespace korvath::rules {

struct Milestone {
  std::int64_t number = 0;  ///< of its columns, its place in a list from 1, or its row's key
  std::int64_t threshold = 0;
  config::Bundle reward;

  bool operator==(const Milestone&) const = default;
};

/// In the table's order, in which the thresholds need not rise.
using Ladder = std::vector<Milestone>;
using Ladders = std::vector<Ladder>;

/// The milestones whose threshold is at most `total`. Each is judged by itself.
Ladder reached(Ladder ladder, std::int64_t total);

/// Leaves out the steps without a reward, which are no milestones.
Ladder withoutEmptySteps(Ladder steps);

/// Pairs thresholds with rewards by number; each may be a family or a list.
template <class Thresholds, class Rewards>
Ladder ladder(const Thresholds& thresholds, const Rewards& rewards) {
  const auto step = [](std::int64_t number, std::int64_t threshold, const auto& reward) {
    return Milestone{number, threshold, asBundle(reward)};
  };
  return withoutEmptySteps(zip(step, thresholds, rewards));
}

/// One ladder for each number of two families of lists.
Ladders laddersOfLists(config::FamilyView<std::vector<std::int64_t>> thresholds,
                       config::FamilyView<std::vector<config::Bundle>> rewards);
Ladders laddersOfLists(config::FamilyView<std::vector<std::int64_t>> thresholds,
                       config::FamilyView<std::vector<config::ItemPair>> rewards);

/// The ladder of a table that holds one step a row.
template <class Row>
Ladder ladderOfRows(const config::Table<Row>& table, std::int64_t Row::*threshold, config::Bundle Row::*reward) {
  const auto step = [&](const Row& row) { return Milestone{row.key, row.*threshold, row.*reward}; };
  return withoutEmptySteps(mapped(table, step));
}

}  // namespace korvath::rules
