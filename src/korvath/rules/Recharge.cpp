#include "korvath/rules/Recharge.h"

#include <cmath>

#include "korvath/rules/Arithmetic.h"

namespace korvath::rules {

using config::ChongZhiCfg;

Rows<ChongZhiCfg> rechargeTiers(const config::Table<ChongZhiCfg>& tiers) {
  return sortedBy(allRows(tiers), &ChongZhiCfg::paixu);
}

std::int64_t rechargeYield(const ChongZhiCfg& tier) { return checkedAdd(tier.award, tier.gift); }

const ChongZhiCfg* rechargeTierOfPrice(const config::Table<ChongZhiCfg>& tiers, double price) {
  const auto cents = [](double money) { return std::round(money * kHundred); };
  for (const ChongZhiCfg& tier : tiers) {
    if (cents(tier.cost) == cents(price)) return &tier;
  }
  return nullptr;
}

}  // namespace korvath::rules
