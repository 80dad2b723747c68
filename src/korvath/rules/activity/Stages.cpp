/*
 * Builds the goals of a stage from its tier's rows, picks out those that the player's amounts
 * meet, and looks up what a campaign battle earns. `stageGoalsMet` starts from `stageGoals`, so
 * both keep the row order of `rowsOfTier`.
 */
#include "korvath/rules/activity/Stages.h"

#include "korvath/rules/Lists.h"
#include "korvath/rules/activity/Tiers.h"

namespace korvath::rules {
namespace {

constexpr std::int64_t kStagePrize = 1;

}  // namespace

GoalList stageGoals(const config::Table<config::Act_12102Cfg>& table, std::int64_t tier, std::int64_t stage) {
  GoalList goals;
  for (const config::Act_12102Cfg* row : rowsOfTier(table, tier)) {
    if (row->starlevel == stage) goals.push_back({row->key, row->canshu, row->gift, row->style});
  }
  return goals;
}

GoalList stageGoalsMet(const config::Table<config::Act_12102Cfg>& table, std::int64_t tier, std::int64_t stage,
                       const AmountsByKind& amounts) {
  const auto isPrize = [](const Goal& goal) { return goal.kind == kStagePrize; };
  const auto isOpen = [&](const Goal& goal) {
    return !isPrize(goal) && !isMet(goal, amountOfKind(amounts, goal.kind));
  };

  GoalList goals = stageGoals(table, tier, stage);
  // Counters are judged first, since the prize depends on whether this removes anything. With
  // goals of kinds 1, 5 and 6 of which only 5 is met, 6 goes here and the prize goes next, leaving
  // 5.
  const auto stillOpen = std::erase_if(goals, isOpen);
  if (stillOpen > 0) std::erase_if(goals, isPrize);
  return goals;
}

std::optional<config::Bundle> campaignStageReward(const config::Act_12044Cfg& row, std::int64_t battleId) {
  return copyOf(besideKey(row.guanqia, row.guanqiareward, battleId));
}

}  // namespace korvath::rules
