#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/Family.h"
#include "korvath/config/Rows.h"
#include "korvath/rules/OneOf.h"
#include "korvath/rules/Weights.h"
#include "korvath/rules/activity/Pools.h"

// What a draw costs, whether its own table or the catalogue names the price:
//
//   if (const auto gold = drawPrice(activity, row, 10)) show(*gold);

namespace korvath::rules {

/// In gold: one pair for all the pools of a row, or one for each in turn.
using DrawPrices = std::vector<config::PricePair>;

/// None for any number of draws but 1 and 10, for a pool without a pair, and for a price that is not positive.
std::optional<std::int64_t> priceOfDraws(const DrawPrices& prices, std::int64_t draws, std::int64_t pool);

DrawPrices asDrawPrices(config::FamilyView<config::PricePair> columns);

/// Where one of the two lists is the shorter, the prices that it lacks are 0: those draws are not for sale.
DrawPrices drawPrices(const config::ActivityCommonCfg& activity);

template <
    OneOf<config::Act_12100Cfg, config::Act_12118Cfg, config::Act_12133Cfg, config::Act_12147Cfg, config::Act_12170Cfg>
        Row>
DrawPrices drawPrices(const Row& row) {
  return {{row.price_1, row.price_2}};
}

template <OneOf<config::Act_12148Cfg, config::Act_12151Cfg> Row>
DrawPrices drawPrices(const Row& row) {
  return {{row.price_1, row.price_10}};
}

template <OneOf<config::Act_12028Cfg, config::Act_12155Cfg> Row>
DrawPrices drawPrices(const Row& row) {
  return {row.price};
}

template <
    OneOf<config::Act_12031Cfg, config::Act_12103Cfg, config::Act_12106Cfg, config::Act_12114Cfg, config::Act_12139Cfg>
        Row>
DrawPrices drawPrices(const Row& row) {
  return asDrawPrices(row.price_N());
}

inline DrawPrices drawPrices(const config::Act_12005Cfg& row) { return {{row.onecost, row.tencost}}; }
inline DrawPrices drawPrices(const config::Act_12032Cfg& row) { return asDrawPrices(row.cost_N()); }

/// Gold for 1 or 10 draws from a pool, counted from 1: the row's own price if its table has one, else that of the
/// activity's catalogue row. None where such a draw is not for sale.
/// The prices of `Act_12031_SpecialCfg` stand in its main table: pass that row's `drawPrices` to `priceOfDraws`.
template <class Row>
std::optional<std::int64_t> drawPrice(const config::ActivityCommonCfg& activity, const Row& row, std::int64_t draws,
                                      std::int64_t pool = 1) {
  if (totalWeight(drawPool(row, pool)) == 0) return std::nullopt;
  if constexpr (requires { drawPrices(row); }) {
    return priceOfDraws(drawPrices(row), draws, pool);
  } else {
    return priceOfDraws(drawPrices(activity), draws, pool);
  }
}

}  // namespace korvath::rules
