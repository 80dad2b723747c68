/*
 * Rolls a drop in two stages: the pool roll matters only once the chance roll has hit.
 */
#include "korvath/rules/activity/ideas/Drop.h"

#include "korvath/rules/Weights.h"

namespace korvath::rules {

std::optional<Prize> rollDrop(const Drop& drop, std::int64_t chanceRoll, std::int64_t poolRoll) {
  return rollHits(drop.chance, chanceRoll) ? pick(drop.pool, poolRoll) : std::nullopt;
}

}  // namespace korvath::rules
