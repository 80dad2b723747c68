#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "korvath/rules/Arithmetic.h"

// Drawing by weight. `weightOf` gives an entry's weight, and is by default its member `weight`. Weights count against
// their own total, whatever that is; an entry whose weight is not positive is never drawn.

namespace korvath::rules {

namespace detail {
inline constexpr auto kWeightMember = [](const auto& entry) { return entry.weight; };
}  // namespace detail

/// A chance as an exact fraction.
struct Chance {
  std::int64_t weight = 0;
  std::int64_t total = 1;

  bool operator==(const Chance&) const = default;
};

template <class Entry, class WeightOf = decltype(detail::kWeightMember)>
std::int64_t totalWeight(const std::vector<Entry>& pool, WeightOf weightOf = {}) {
  std::int64_t total = 0;
  for (const Entry& entry : pool) total = checkedAdd(total, std::max<std::int64_t>(std::invoke(weightOf, entry), 0));
  return total;
}

/// The chance of `entry`, which is one of the pool's; none if nothing can be drawn.
template <class Entry, class WeightOf = decltype(detail::kWeightMember)>
std::optional<Chance> chanceOf(const std::vector<Entry>& pool, const Entry& entry, WeightOf weightOf = {}) {
  const std::int64_t total = totalWeight(pool, weightOf);
  if (total == 0) return std::nullopt;
  return Chance{std::max<std::int64_t>(std::invoke(weightOf, entry), 0), total};
}

/// The chance of drawing any of the entries that `wanted` accepts; none if nothing can be drawn.
template <class Entry, class Predicate>
std::optional<Chance> chanceOfAny(const std::vector<Entry>& pool, Predicate wanted) {
  const std::int64_t total = totalWeight(pool);
  if (total == 0) return std::nullopt;
  return Chance{totalWeight(pool, [&](const Entry& entry) { return wanted(entry) ? entry.weight : 0; }), total};
}

/// The entry that a roll from 0 up to, but without, the total weight draws; none for any other roll.
template <class Entry, class WeightOf = decltype(detail::kWeightMember)>
std::optional<Entry> pick(const std::vector<Entry>& pool, std::int64_t roll, WeightOf weightOf = {}) {
  if (roll < 0) return std::nullopt;
  for (const Entry& entry : pool) {
    const std::int64_t weight = std::max<std::int64_t>(std::invoke(weightOf, entry), 0);
    if (roll < weight) return entry;
    roll -= weight;
  }
  return std::nullopt;
}

/// Whether a roll from 0 to 9999 meets a chance in ten-thousandths. Any other roll misses.
inline bool rollHits(std::int64_t chance, std::int64_t roll) {
  return roll >= 0 && roll < std::min(chance, kTenThousand);
}

}  // namespace korvath::rules
