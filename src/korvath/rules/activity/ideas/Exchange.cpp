/*
 * Works out how often an exchange can still be used: the smallest of what the limit leaves and
 * what the stock of each cost item pays for.
 */
#include "korvath/rules/activity/ideas/Exchange.h"

#include <algorithm>

#include "korvath/rules/Bundles.h"

namespace korvath::rules {

using config::Bundle;
using config::ItemPair;

std::optional<std::int64_t> usesPossible(const Exchange& exchange, const Bundle& stock, std::int64_t used) {
  const auto left = leftOfLimit(exchange.limit, used);
  if (!left) return std::nullopt;
  // Without this case an empty cost would skip the loop and leave the whole limit as uses.
  std::int64_t uses = exchange.cost.empty() ? 0 : *left;
  for (const ItemPair& item : exchange.cost) {
    // Also keeps a count of 0 out of the division below.
    if (item.count < 1) return 0;
    uses = std::clamp<std::int64_t>(countOf(stock, item.id) / item.count, 0, uses);
  }
  return uses;
}

bool canExchange(const Exchange& exchange, const Bundle& stock, std::int64_t used) {
  // An empty optional compares as less than any number, so a negative `used` gives false.
  return usesPossible(exchange, stock, used) > 0;
}

}  // namespace korvath::rules
