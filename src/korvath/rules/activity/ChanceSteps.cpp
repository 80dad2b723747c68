/*
 * Looks up what a step grants in one activity, and an item's chance at a step in another.
 */
#include "korvath/rules/activity/ChanceSteps.h"

#include "korvath/rules/Lists.h"

namespace korvath::rules {

std::optional<config::Bundle> rewardAtStep(const config::Act_12034Cfg& row, std::int64_t step) {
  return copyOf(row.reward_N().find(step));
}

std::optional<std::int64_t> chanceAtStep(const config::Act_12043Cfg& row, std::int64_t itemId, std::int64_t step) {
  // The family's number is the item's place in `row.reward`: the chances under 2 belong to the
  // second item there.
  for (const auto& [place, chances] : row.gailv_N()) {
    const std::int64_t* item = atNumber(row.reward, place);
    const std::int64_t* chance = atNumber(chances, step);
    if (item && chance && *item == itemId) return *chance;
  }
  return std::nullopt;
}

}  // namespace korvath::rules
