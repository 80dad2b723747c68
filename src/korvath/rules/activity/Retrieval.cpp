#include "korvath/rules/activity/Retrieval.h"

#include "korvath/rules/Arithmetic.h"
#include "korvath/rules/Select.h"

namespace korvath::rules {

using config::Act_12135Cfg;
using config::ItemPair;

bool isPricedByStep(const Act_12135Cfg& kind) { return !kind.haidaojinbi.empty(); }

std::optional<Retrieval> retrievalOfUnits(const Act_12135Cfg& kind, std::int64_t units) {
  if (units < 1 || isPricedByStep(kind) || kind.Jbdanjia < 1 || kind.Jkdanjia < 1) return std::nullopt;
  Retrieval retrieval{checkedMultiply(kind.Jbdanjia, units), checkedMultiply(kind.Jkdanjia, units), kind.reward};
  for (ItemPair& item : retrieval.reward) item.count = checkedMultiply(item.count, units);
  return retrieval;
}

std::optional<Retrieval> retrievalOfStep(const Act_12135Cfg& kind, std::int64_t step) {
  const std::int64_t* gold = atPlace(kind.haidaojinbi, step);
  const std::int64_t* crystalOre = atPlace(kind.haidaojingkuang, step);
  const ItemPair* reward = atPlace(kind.reward, step);
  if (!gold || !crystalOre || !reward || *gold < 1 || *crystalOre < 1) return std::nullopt;
  return Retrieval{*gold, *crystalOre, {*reward}};
}

}  // namespace korvath::rules
