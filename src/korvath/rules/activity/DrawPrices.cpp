/*
 * Brings the price columns of different tables into one list of pairs, from which `priceOfDraws`
 * picks the price for one or ten draws.
 */
#include "korvath/rules/activity/DrawPrices.h"

#include <algorithm>
#include <cstddef>

#include "korvath/rules/Lists.h"

namespace korvath::rules {

std::optional<std::int64_t> priceOfDraws(const DrawPrices& prices, std::int64_t draws, std::int64_t pool) {
  const config::PricePair* pair = atTurn(prices, pool);
  if (!pair || (draws != 1 && draws != 10)) return std::nullopt;
  const std::int64_t gold = draws == 1 ? pair->one : pair->ten;
  // A price of 0 marks draws that are not for sale, so it must become none and not a free draw.
  return gold > 0 ? std::optional{gold} : std::nullopt;
}

DrawPrices asDrawPrices(config::FamilyView<config::PricePair> columns) {
  return mapped(columns, [](const auto& column) { return column.value; });
}

DrawPrices drawPrices(const config::ActivityCommonCfg& activity) {
  // Sized by the longer list: with three single prices and two for ten, the third pair keeps 0 for
  // ten.
  DrawPrices prices(std::max(activity.onecost.size(), activity.tencost.size()));
  for (std::size_t i = 0; i < activity.onecost.size(); ++i) prices[i].one = activity.onecost[i];
  for (std::size_t i = 0; i < activity.tencost.size(); ++i) prices[i].ten = activity.tencost[i];
  return prices;
}

}  // namespace korvath::rules
