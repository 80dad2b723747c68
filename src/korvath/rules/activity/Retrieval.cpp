/*
 * Prices missed rewards in one of two ways, by unit or by step. A filled `haidaojinbi` list
 * decides which, and each function gives none for a kind of the other sort.
 */
#include "korvath/rules/activity/Retrieval.h"

#include "korvath/rules/Arithmetic.h"
#include "korvath/rules/Bundles.h"
#include "korvath/rules/Lists.h"

namespace korvath::rules {

using config::Act_12135Cfg;
using config::ItemPair;

bool isPricedByStep(const Act_12135Cfg& kind) { return !kind.haidaojinbi.empty(); }

std::optional<Retrieval> retrievalOfUnits(const Act_12135Cfg& kind, std::int64_t units) {
  // Both prices must be positive, though the player pays just one of them.
  if (units < 1 || isPricedByStep(kind) || kind.Jbdanjia < 1 || kind.Jkdanjia < 1) return std::nullopt;
  return Retrieval{.gold = checkedMultiply(kind.Jbdanjia, units),
                   .crystalOre = checkedMultiply(kind.Jkdanjia, units),
                   .reward = multiplied(kind.reward, units)};
}

std::optional<Retrieval> retrievalOfStep(const Act_12135Cfg& kind, std::int64_t step) {
  // The three lists run in parallel: step 2 takes the second gold price, the second ore price and
  // the second item alone.
  const std::int64_t* gold = atNumber(kind.haidaojinbi, step);
  const std::int64_t* crystalOre = atNumber(kind.haidaojingkuang, step);
  const ItemPair* reward = atNumber(kind.reward, step);
  if (!gold || !crystalOre || !reward || *gold < 1 || *crystalOre < 1) return std::nullopt;
  return Retrieval{*gold, *crystalOre, {*reward}};
}

}  // namespace korvath::rules
