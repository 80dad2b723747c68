/*
 * Looks up a player's amounts, judges goals against a counter or a rank, and sorts goals for
 * display.
 */
#include "korvath/rules/activity/ideas/Goal.h"

#include <algorithm>

#include "korvath/rules/Bands.h"

namespace korvath::rules {

std::int64_t amountOfKind(const AmountsByKind& amounts, std::int64_t kind) {
  const auto found = amounts.find(kind);
  return found == amounts.end() ? 0 : found->second;
}

bool isGoalMet(const Goal& goal, std::int64_t progress) {
  // A rank goal is met only within its range, whereas an amount goal stays met above its target.
  if (const auto* ranks = std::get_if<config::RankRange>(&goal.condition)) return bandHolds(*ranks, progress);
  return progress >= std::get<std::int64_t>(goal.condition);
}

GoalList inDisplayOrder(GoalList goals, const std::vector<std::int64_t>& order) {
  const auto place = [&](const Goal& goal) { return std::find(order.begin(), order.end(), goal.number); };
  // A goal that `order` does not name gets its end as a place and so sorts last, and the stable
  // sort keeps such goals in their given order. With an order of 3, 1, goals 1, 2, 3 come out as
  // 3, 1, 2.
  std::stable_sort(goals.begin(), goals.end(), [&](const Goal& a, const Goal& b) { return place(a) < place(b); });
  return goals;
}

}  // namespace korvath::rules
