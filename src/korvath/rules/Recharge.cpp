/*
 * Lists the recharge tiers and finds one by its price. A price given as a floating-point number
 * becomes whole cents first, so both overloads end in the same comparison of integers.
 */
#include "korvath/rules/Recharge.h"

#include "korvath/rules/Arithmetic.h"

namespace korvath::rules {

using config::ChongZhiCfg;

Rows<ChongZhiCfg> rechargeTiers(const config::Table<ChongZhiCfg>& tiers) {
  return sortedBy(allRows(tiers), &ChongZhiCfg::paixu);
}

std::int64_t rechargeYield(const ChongZhiCfg& tier) { return checkedAdd(tier.award, tier.gift); }

const ChongZhiCfg* rechargeTierOfPrice(const config::Table<ChongZhiCfg>& tiers, double price) {
  const auto cents = nearestParts(price, kHundred);
  return cents ? rechargeTierOfPrice(tiers, Price{Currency::Cents, *cents}) : nullptr;
}

const ChongZhiCfg* rechargeTierOfPrice(const config::Table<ChongZhiCfg>& tiers, Price price) {
  // Gold is matched against `award` alone, without the gift that `rechargeYield` adds.
  if (price.currency != Currency::Cents) return firstRowWith(tiers, &ChongZhiCfg::award, price.amount);
  // A cost that has no value in cents gives an empty optional, which equals no amount.
  return firstRowWhere(tiers,
                       [&](const ChongZhiCfg& tier) { return nearestParts(tier.cost, kHundred) == price.amount; });
}

}  // namespace korvath::rules
