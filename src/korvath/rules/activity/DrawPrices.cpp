#include "korvath/rules/activity/DrawPrices.h"

namespace korvath::rules {

std::optional<std::int64_t> priceOfDraws(const DrawPrices& prices, std::int64_t draws, std::int64_t pool) {
  const config::PricePair* pair = prices.size() == 1 ? &prices.front() : atPlace(prices, pool);
  if (pair == nullptr || (draws != 1 && draws != 10)) return std::nullopt;
  const std::int64_t gold = draws == 1 ? pair->one : pair->ten;
  return gold > 0 ? std::optional{gold} : std::nullopt;
}

DrawPrices asDrawPrices(const config::Family<config::PricePair>& columns) {
  return zip([](std::int64_t, config::PricePair pair) { return pair; }, columns);
}

DrawPrices drawPrices(const config::ActivityCommonCfg& activity) {
  const auto pair = [](std::int64_t, std::int64_t one, std::int64_t ten) { return config::PricePair{one, ten}; };
  return zip(pair, activity.onecost, activity.tencost);
}

}  // namespace korvath::rules
