#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/Rows.h"
#include "korvath/config/Table.h"
#include "korvath/rules/JumpCode.h"
#include "korvath/rules/OneOf.h"
#include "korvath/rules/activity/ideas/Goal.h"

// The goals of every activity that defines its own:
//
//   for (const Goal& goal : goals(row)) show(goal.reward, isGoalMet(goal, progressOf(goal.number)));

namespace korvath::rules {

template <OneOf<config::Act_12086Cfg, config::Act_12137Cfg> Row>
GoalList goals(const Row& row) {
  return goalList(row.condition_N(), row.reward_N());
}

template <OneOf<config::Act_12108Cfg, config::Act_12109Cfg> Row>
GoalList goals(const Row& row) {
  return inDisplayOrder(goalList(row.condition_N(), row.reward_N()), row.paixu);
}

inline GoalList goals(const config::Act_12117Cfg& row) { return goalList(row.renwu_N(), row.renwugift); }

inline GoalList goals(const config::Act_12142Cfg& row) {
  return goalList(row.conditionN(), row.rewardN(), row.typeN());
}

inline GoalList goals(const config::Act_12144Cfg& row) {
  return goalList(row.condition_N(), row.reward_N(), row.type_N());
}

/// The seconds online on each day.
inline GoalList goals(const config::Act_12113Cfg& row) { return goalList(row.time_N(), row.zxreward_N()); }

/// The seconds spent reading about cities, military merit and gathering.
inline GoalList goals(const config::Act_12196Cfg& row) {
  return {{1, row.readtime, row.cityReward}, {2, row.readtime, row.jungongReward}, {3, row.readtime, row.caijiReward}};
}

/// Five bands of the damage ranking, and three counts.
GoalList goals(const config::Act_12107Cfg& row);

/// The goals of a group, counted from 1; none for a group that the row does not have.
GoalList goals(const config::Act_12047Cfg& row, std::int64_t group);

/// The building that a goal of that group wants upgraded; none for a goal of another kind.
std::optional<std::int64_t> goalBuilding(const config::Act_12047Cfg& row, std::int64_t group, std::int64_t number);

/// The screen on which a goal of that group is met.
std::optional<JumpCode> goalScreen(const config::Act_12047Cfg& row, std::int64_t group, std::int64_t number);

// Rewards by stage.

/// The goals of one stage of a tier, numbered by their rows' keys; none for an unknown tier or stage.
GoalList stageGoals(const config::Table<config::Act_12102Cfg>& table, std::int64_t tier, std::int64_t stage);

/// Those of them that are met. The stage's prize, of kind 1, has no counter: it is met once all the others are.
GoalList stageGoalsMet(const config::Table<config::Act_12102Cfg>& table, std::int64_t tier, std::int64_t stage,
                       const AmountsByKind& amounts);

/// What that very battle of the campaign earns; none for any other, even a later one.
std::optional<config::Bundle> campaignStageReward(const config::Act_12044Cfg& row, std::int64_t battleId);

}  // namespace korvath::rules
