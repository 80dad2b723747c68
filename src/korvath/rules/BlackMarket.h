#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/rows/BlackMarket.h"
#include "korvath/config/rows/Shapes.h"
#include "korvath/rules/Select.h"
#include "korvath/rules/Weights.h"

// The black market. The total weight of a pool is `totalWeight(pool.item)`.

namespace korvath::rules {

/// The pool of a VIP level and a quality; null if there is none.
const config::HeishiCfg* blackMarketPool(const config::Table<config::HeishiCfg>& pools, std::int64_t vipLevel,
                                         std::int64_t quality);

/// The chance that one draw gives the goods: 0 if it is not in the pool, none if nothing can be drawn.
std::optional<Chance> goodsChance(const config::HeishiCfg& pool, std::int64_t goodsKey);

/// The goods of an offer in display order. A key without a row is passed over.
Rows<config::HSshangpinCfg> blackMarketGoods(const config::Table<config::HSshangpinCfg>& goods,
                                             const std::vector<std::int64_t>& goodsKeys);

/// One draw: the quality of its pool, and a roll from 0 up to, but without, that pool's total weight.
struct BlackMarketRoll {
  std::int64_t quality = 0;
  std::int64_t roll = 0;
};

/// The offer that the rolls draw, together with the `mustshow` goods, in display order. A goods drawn twice is offered
/// once. A draw is lost if its goods has no row or asks for a higher player or VIP level. None if a roll has no pool or
/// lies outside it.
std::optional<Rows<config::HSshangpinCfg>> drawBlackMarketGoods(const config::Table<config::HSshangpinCfg>& goods,
                                                                const config::Table<config::HeishiCfg>& pools,
                                                                std::int64_t playerLevel, std::int64_t vipLevel,
                                                                const std::vector<BlackMarketRoll>& rolls);

/// How often the goods can still be bought from this offer; none for a negative number of purchases made.
std::optional<std::int64_t> purchasesLeft(const config::HSshangpinCfg& goods, std::int64_t made);

struct BlackMarketPurchase {
  std::int64_t payType = 0;  ///< the table's code for the currency
  std::int64_t price = 0;
  config::ItemPair yield;

  bool operator==(const BlackMarketPurchase&) const = default;
};

/// What one more purchase costs and gives; none once no purchase is left.
std::optional<BlackMarketPurchase> nextPurchase(const config::HSshangpinCfg& goods, std::int64_t made);

}  // namespace korvath::rules
