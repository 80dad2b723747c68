/*
 * Works out how often an exchange can be made from a stock within its limit. `usesPossible` checks
 * each cost entry by itself, so a cost must name an item only once, which is the form that
 * `summedByItem` produces.
 */
#include "korvath/rules/activity/Exchange.h"

#include <algorithm>

#include "korvath/rules/Arithmetic.h"

namespace korvath::rules {

using config::Bundle;
using config::ItemPair;

namespace {

std::int64_t countOf(const Bundle& bundle, std::int64_t itemId) {
  std::int64_t count = 0;
  for (const ItemPair& item : bundle) {
    if (item.id == itemId) count = checkedAdd(count, item.count);
  }
  return count;
}

}  // namespace

std::optional<std::int64_t> usesPossible(const Exchange& exchange, const Bundle& stock, std::int64_t used) {
  const auto left = leftOfLimit(exchange.limit, used);
  if (!left) return std::nullopt;
  // An exchange without a cost gives 0 uses, not the whole limit.
  std::int64_t uses = exchange.cost.empty() ? 0 : *left;
  for (const ItemPair& item : exchange.cost) {
    // Also keeps the division below from dividing by zero.
    if (item.count < 1) return 0;
    // The scarcest item decides: with 5 uses left, 7 held and 3 needed, `uses` drops to 2.
    uses = std::clamp<std::int64_t>(countOf(stock, item.id) / item.count, 0, uses);
  }
  return uses;
}

bool canUse(const Exchange& exchange, const Bundle& stock, std::int64_t used) {
  // An empty optional compares less than 0, so a missing result counts as false.
  return usesPossible(exchange, stock, used) > 0;
}

Bundle summedByItem(const Bundle& bundle) {
  Bundle summed;
  for (const ItemPair& item : bundle) {
    const auto isSame = [&](const ItemPair& other) { return other.id == item.id; };
    if (std::none_of(summed.begin(), summed.end(), isSame)) summed.push_back({item.id, countOf(bundle, item.id)});
  }
  return summed;
}

}  // namespace korvath::rules
