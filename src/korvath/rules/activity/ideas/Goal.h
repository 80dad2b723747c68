#pragma once

#include <cstdint>
#include <map>
#include <variant>
#include <vector>

#include "korvath/config/rows/Shapes.h"
#include "korvath/rules/Lists.h"

// Goals that each have a counter or a ranking of their own, where the steps of a ladder share one total. ../Goals.h
// says which tables have them.

namespace korvath::rules {

struct Goal {
  std::int64_t number = 0;  ///< of its columns, its place in a list from 1, or its row's key
  std::variant<std::int64_t, config::RankRange> condition;  ///< an amount to reach, or the ranks to be among
  config::Bundle reward;
  std::int64_t kind = 0;  ///< the table's code for what is counted; 0 where it has none

  bool operator==(const Goal&) const = default;
};

/// In the order in which they are shown.
using GoalList = std::vector<Goal>;

/// What a player has done so far, by the table's code for each kind of goal. A kind that is missing counts as 0.
using AmountsByKind = std::map<std::int64_t, std::int64_t>;

std::int64_t amountOfKind(const AmountsByKind& amounts, std::int64_t kind);

/// `progress` is the goal's own counter or, where it asks for a rank, the player's rank from 1.
bool isGoalMet(const Goal& goal, std::int64_t progress);

/// The goals whose numbers `order` names, in that order; then those that it does not name.
GoalList inDisplayOrder(GoalList goals, const std::vector<std::int64_t>& order);

/// Pairs conditions with rewards by number, and with kinds if there are any; each may be a family or a list.
template <class Conditions, class Rewards, class... Kinds>
GoalList goalList(const Conditions& conditions, const Rewards& rewards, const Kinds&... kinds) {
  return zip([](const auto&... cells) { return Goal{cells...}; }, conditions, rewards, kinds...);
}

}  // namespace korvath::rules
