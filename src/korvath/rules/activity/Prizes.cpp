/*
 * Turns configured entries into prize pools, and weighs a group or an item against a whole pool.
 * Single lists and numbered columns alike are converted by `asPrizes`; both chance functions
 * differ just in the predicate that they hand to `chanceOfAny`.
 */
#include "korvath/rules/activity/Prizes.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace korvath::rules {
namespace {

template <class Predicate>
std::optional<Chance> chanceOfAny(const PrizePool& pool, Predicate wanted) {
  PrizePool chosen;
  std::copy_if(pool.begin(), pool.end(), std::back_inserter(chosen), wanted);
  const std::int64_t total = totalWeight(pool);
  // A total of 0 would leave nothing to divide by. Matches of weight 20 and 30 in a pool of 200
  // give `Chance{50, 200}`.
  if (chosen.empty() || total == 0) return std::nullopt;
  return Chance{totalWeight(chosen), total};
}

}  // namespace

std::optional<Chance> groupChance(const PrizePool& pool, std::int64_t group) {
  return chanceOfAny(pool, [&](const Prize& prize) { return prize.group == group; });
}

std::optional<Chance> itemChance(const PrizePool& pool, std::int64_t itemId) {
  // A prize that lists the item twice still adds its weight once.
  return chanceOfAny(pool, [&](const Prize& prize) {
    return std::any_of(prize.reward.begin(), prize.reward.end(),
                       [&](config::ItemPair item) { return item.id == itemId; });
  });
}

PrizePool asPrizes(const config::Pool& entries, FourthNumber fourth) {
  PrizePool pool;
  pool.reserve(entries.size());
  for (const config::WeightedItem& entry : entries) {
    pool.push_back({.reward = {{entry.id, entry.count}},
                    .weight = entry.weight,
                    .points = fourth == FourthNumber::Points ? entry.extra.value_or(0) : 0});
  }
  return pool;
}

PrizePools drawnApart(const config::Family<config::Pool>& columns, FourthNumber fourth) {
  return zip([&](std::int64_t, const config::Pool& entries) { return asPrizes(entries, fourth); }, columns);
}

PrizePool drawnAsOne(const config::Family<config::Pool>& columns, FourthNumber fourth) {
  PrizePool pool;
  for (const auto& [number, entries] : columns) {
    for (Prize& prize : asPrizes(entries, fourth)) {
      // The column number survives the merge as the group, so `groupChance` can still give one
      // column's share of the common total.
      prize.group = number;
      pool.push_back(std::move(prize));
    }
  }
  return pool;
}

}  // namespace korvath::rules
