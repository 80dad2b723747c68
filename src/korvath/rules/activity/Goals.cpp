/*
 * Turns activity rows into goal lists and picks out the goals a player has met. The overloads for
 * a row gather its numbered columns into goals, and goalBuilding and goalScreen look up further
 * columns of the same row by group and number. For stage rewards, stageGoals filters the rows of
 * one tier, and stageGoalsMet narrows that result by the player's amounts.
 */
#include "korvath/rules/activity/Goals.h"

#include <string_view>
#include <utility>
#include <vector>

#include "korvath/rules/Lists.h"
#include "korvath/rules/activity/Catalogue.h"

namespace korvath::rules {

GoalList goals(const config::Act_12107Cfg& row) {
  GoalList all = goalList(row.condition_N(), row.reward_N());
  all.push_back({6, row.condition_6, row.reward_6});
  all.push_back({7, row.condition_7, row.reward_7});
  all.push_back({8, row.condition_8, row.reward_8});
  // Ordering comes last, so that goals 6 to 8 take their places by paixu too.
  return inDisplayOrder(std::move(all), row.paixu);
}

GoalList goals(const config::Act_12047Cfg& row, std::int64_t group) {
  const std::vector<std::int64_t>* amounts = row.aimnum_N().find(group);
  if (!amounts) return {};
  return goalList(*amounts, *row.reward_N().find(group), *row.style_N().find(group));
}

std::optional<std::int64_t> goalBuilding(const config::Act_12047Cfg& row, std::int64_t group, std::int64_t number) {
  return copyOf(inNumberedList(row.duiyingID_N(), group, number));
}

std::optional<JumpCode> goalScreen(const config::Act_12047Cfg& row, std::int64_t group, std::int64_t number) {
  const std::string_view* code = inNumberedList(row.skip_N(), group, number);
  return code ? splitJumpCode(*code) : std::nullopt;
}

GoalList stageGoals(const config::Table<config::Act_12102Cfg>& table, std::int64_t tier, std::int64_t stage) {
  GoalList goals;
  for (const config::Act_12102Cfg* row : rowsOfTier(table, tier)) {
    if (row->starlevel == stage) goals.push_back({row->key, row->canshu, row->gift, row->style});
  }
  return goals;
}

GoalList stageGoalsMet(const config::Table<config::Act_12102Cfg>& table, std::int64_t tier, std::int64_t stage,
                       const AmountsByKind& amounts) {
  constexpr std::int64_t kStagePrize = 1;
  const auto isPrize = [](const Goal& goal) { return goal.kind == kStagePrize; };
  const auto isOpen = [&](const Goal& goal) {
    return !isPrize(goal) && !isGoalMet(goal, amountOfKind(amounts, goal.kind));
  };

  GoalList goals = stageGoals(table, tier, stage);
  // The prize is spared here because it has no counter, and the number erased decides its fate.
  // With three ordinary goals of which one is open, the two met ones stay and the prize goes; with
  // none open, the prize stays too.
  const auto stillOpen = std::erase_if(goals, isOpen);
  if (stillOpen > 0) std::erase_if(goals, isPrize);
  return goals;
}

std::optional<config::Bundle> campaignStageReward(const config::Act_12044Cfg& row, std::int64_t battleId) {
  return copyOf(besideKey(row.guanqia, row.guanqiareward, battleId));
}

}  // namespace korvath::rules
