/*
 * Adds up, merges and scales the item counts of a bundle with checked arithmetic, so an
 * overflowing count throws instead of wrapping.
 */
#include "korvath/rules/Bundles.h"

#include "korvath/rules/Arithmetic.h"
#include "korvath/rules/Lists.h"

namespace korvath::rules {

using config::Bundle;
using config::ItemPair;

std::int64_t countOf(const Bundle& bundle, std::int64_t itemId) {
  std::int64_t count = 0;
  for (const ItemPair& item : bundle) {
    if (item.id == itemId) count = checkedAdd(count, item.count);
  }
  return count;
}

Bundle summedByItem(const Bundle& bundle) {
  const auto summed = [&](std::int64_t id) { return ItemPair{id, countOf(bundle, id)}; };
  // Items 5 x2, 7 x1, 5 x3 become 5 x5, 7 x1. The bundle is scanned again for each distinct id,
  // which suits short lists.
  return mapped(eachOnce(mapped(bundle, &ItemPair::id)), summed);
}

Bundle multiplied(Bundle bundle, std::int64_t times) {
  for (ItemPair& item : bundle) item.count = checkedMultiply(item.count, times);
  return bundle;
}

}  // namespace korvath::rules
