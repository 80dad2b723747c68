/*
 * Turns configured pool entries into prizes and answers questions about their chances. Columns
 * become either separate pools or one merged pool. Only the merged form records the column number
 * in `group`, which is what lets `groupChance` tell its columns apart.
 */
#include "korvath/rules/activity/ideas/Prize.h"

#include <algorithm>
#include <utility>

#include "korvath/rules/Lists.h"

namespace korvath::rules {
namespace {

template <class Predicate>
std::optional<Chance> chanceIfListed(const PrizePool& pool, Predicate wanted) {
  // Tells a prize that is not in the pool, which gives none, from one listed with weight 0, which
  // goes on to `chanceOfAny`.
  return std::any_of(pool.begin(), pool.end(), wanted) ? chanceOfAny(pool, wanted) : std::nullopt;
}

}  // namespace

std::optional<Chance> groupChance(const PrizePool& pool, std::int64_t group) {
  return chanceIfListed(pool, [&](const Prize& prize) { return prize.group == group; });
}

std::optional<Chance> itemChance(const PrizePool& pool, std::int64_t itemId) {
  const auto grantsItem = [&](const Prize& prize) {
    // Matches by id alone, so a prize that holds the item twice still counts as one prize.
    return contains(mapped(prize.reward, &config::ItemPair::id), itemId);
  };
  return chanceIfListed(pool, grantsItem);
}

// The fourth number becomes points only on request, and an entry without one earns 0.
PrizePool asPrizes(const config::Pool& entries, FourthNumber fourth) {
  return mapped(entries, [&](const config::WeightedItem& entry) {
    return Prize{.reward = {{entry.id, entry.count}},
                 .weight = entry.weight,
                 .points = fourth == FourthNumber::Points ? entry.extra.value_or(0) : 0};
  });
}

// Pools follow the order of the columns, whose numbers are not kept.
PrizePools drawnApart(config::FamilyView<config::Pool> columns, FourthNumber fourth) {
  PrizePools pools;
  pools.reserve(columns.size());
  for (const auto& column : columns) pools.push_back(asPrizes(column.value, fourth));
  return pools;
}

PrizePool drawnAsOne(config::FamilyView<config::Pool> columns, FourthNumber fourth) {
  PrizePool pool;
  for (const auto& [number, entries] : columns) {
    for (Prize& prize : asPrizes(entries, fourth)) {
      // Columns 1 and 2 with three and two entries give one pool of five prizes, in groups 1, 1,
      // 1, 2, 2.
      prize.group = number;
      pool.push_back(std::move(prize));
    }
  }
  return pool;
}

}  // namespace korvath::rules
