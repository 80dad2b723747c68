#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/rows/ActivityBoatRace.h"
#include "korvath/config/rows/ActivityGoals.h"
#include "korvath/rules/Select.h"
#include "korvath/rules/activity/ideas/Goal.h"

// Points for everyday play, which then climb an activity's milestones and its ranking.

namespace korvath::rules {

/// The dragon-boat tasks of a tier that are complete. One amount counts towards every task of its kind.
Rows<config::Act_12050_RenWuCfg> boatTasksDone(const config::Table<config::Act_12050_RenWuCfg>& tasks,
                                               std::int64_t tier, const AmountsByKind& amounts);

/// What those tasks earn together.
std::int64_t boatPoints(const config::Table<config::Act_12050_RenWuCfg>& tasks, std::int64_t tier,
                        const AmountsByKind& amounts);

/// The number of boat levels that the points have reached: 0 below the first.
std::int64_t boatLevel(const config::Act_12050Cfg& boat, std::int64_t points);

/// The points under one of the rules 1 to 6, which pay for every full step of an amount. Given the total so far, a part
/// of a step carries over. None for another rule or a negative amount.
std::optional<std::int64_t> amountPoints(const config::Act_12154Cfg& race, std::int64_t rule, std::int64_t amount);

/// The points for weapons produced (rule 7) or advanced (rule 8): 0 for a weapon that the rule does not list. None for
/// another rule or a negative count.
std::optional<std::int64_t> weaponPoints(const config::Act_12154Cfg& race, std::int64_t rule, config::ItemPair weapons);

}  // namespace korvath::rules
