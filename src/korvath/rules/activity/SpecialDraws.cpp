/*
 * Reads prize pools and turn prices out of single activity rows, treating a colour or turn without
 * an entry as an empty pool or no turn.
 */
#include "korvath/rules/activity/SpecialDraws.h"

namespace korvath::rules {

PrizePool tenDrawBonusPool(const config::Act_12171Cfg& row) { return asPrizes(row.reward_sp); }

PrizePool progressPool(const config::Act_12137Cfg& row, std::int64_t colour, std::int64_t progress) {
  const std::int64_t* target = row.mubiao_N().find(colour);
  const config::Pool* entries = row.chreward_N().find(colour);
  // Reaching the target exactly is enough: with a target of 30, progress 29 gives an empty pool
  // and 30 the colour's prizes.
  return target && entries && progress >= *target ? asPrizes(*entries) : PrizePool{};
}

std::optional<MultiplierTurn> multiplierTurn(const config::Act_12159Cfg& row, std::int64_t turn) {
  const std::int64_t* price = row.cost_N().find(turn);
  const auto* pool = row.reward_N().find(turn);
  if (!price || !pool || *price <= 0) return std::nullopt;
  return MultiplierTurn{*row.conditong_N().find(turn), *price, *pool};
}

}  // namespace korvath::rules
