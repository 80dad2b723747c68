#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/Table.h"
#include "korvath/config/rows/ActivityGoals.h"
#include "korvath/config/rows/ActivityTaskGroups.h"
#include "korvath/rules/activity/GoalList.h"

// Rewards by stage: the seven stages of goals in activity 12102, and the campaign stages of activity 12044.

namespace korvath::rules {

/// The goals of one stage of a tier, numbered by their rows' keys; none for an unknown tier or stage.
GoalList stageGoals(const config::Table<config::Act_12102Cfg>& table, std::int64_t tier, std::int64_t stage);

/// Those of them that are met. The stage's prize, of kind 1, has no counter: it is met once all the others are.
GoalList stageGoalsMet(const config::Table<config::Act_12102Cfg>& table, std::int64_t tier, std::int64_t stage,
                       const AmountsByKind& amounts);

/// What that very battle earns; none for any other, even a later one.
std::optional<config::Bundle> campaignStageReward(const config::Act_12044Cfg& row, std::int64_t battleId);

}  // namespace korvath::rules
