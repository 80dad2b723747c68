/*
 * Works out what a weapon order costs, gives back, takes in time and needs in gold. `orderCost` is
 * the base: `orderRefund` and `goldForLacking` start from its totals and pass on its empty result,
 * so a bad count or a negative cost is refused in one place. The level's limits are a separate
 * question, which a caller puts to `isOrderAllowed`.
 */
#include "korvath/rules/Production.h"

#include <algorithm>

#include "korvath/rules/Arithmetic.h"
#include "korvath/rules/Bundles.h"

namespace korvath::rules {

using config::BGCshengchanCfg;
using config::BGCteshuCfg;

namespace {

// Gold is summed in whole millionths: in floating point a price such as 0.095 is a hair off, and rounding up would
// charge a gold too many.
constexpr std::int64_t kMillion = 1'000'000;

}  // namespace

Rows<BGCshengchanCfg> factoryList(const config::Table<BGCshengchanCfg>& weapons) {
  return sortedBy(allRows(weapons), &BGCshengchanCfg::index);
}

// With rows for levels 1, 30 and 60, level 45 gets the row for 30. The order of the rows in the
// table does not matter.
const BGCteshuCfg* orderLimits(const config::Table<BGCteshuCfg>& limits, std::int64_t level) {
  const auto isReached = [&](const BGCteshuCfg& row) { return row.lvl <= level; };
  return highestBy(rowsWhere(limits, isReached), &BGCteshuCfg::lvl);
}

bool isOrderAllowed(const config::Table<BGCteshuCfg>& limits, std::int64_t level, std::int64_t count) {
  const BGCteshuCfg* limit = orderLimits(limits, level);
  // Both ends are allowed. A level below the first row has no limits, and so no order.
  return limit && count >= limit->min && count <= limit->max;
}

std::optional<OrderCost> orderCost(const BGCshengchanCfg& weapon, std::int64_t count) {
  const auto isNegative = [](const config::ItemPair& item) { return item.count < 0; };
  if (count < 1 || hasNegativeResource(weapon) || std::any_of(weapon.item.begin(), weapon.item.end(), isNegative)) {
    return std::nullopt;
  }
  const auto total = [&](std::int64_t each) { return checkedMultiply(each, count); };
  return OrderCost{.resources = resourcesOf(weapon, total), .items = multiplied(weapon.item, count)};
}

std::optional<OrderCost> orderRefund(const BGCshengchanCfg& weapon, std::int64_t count) {
  std::optional<OrderCost> refund = orderCost(weapon, count);
  if (!refund) return std::nullopt;
  // The share is taken of the total and not of one unit: 3 units at 5 iron with a `cancel_return`
  // of 5000 give back 7 of 15, where rounding each unit would give 6.
  const auto returned = [&](std::int64_t paid) { return refundOnCancel(weapon, paid); };
  refund->resources = resourcesOf(refund->resources, returned);
  for (config::ItemPair& item : refund->items) item.count = returned(item.count);
  return refund;
}

std::optional<std::int64_t> orderSeconds(const BGCshengchanCfg& weapon, std::int64_t count,
                                         const config::BGCshengjiCfg& factory) {
  // A `speed_percent` of 5000 makes the speed 15000, so 300 seconds become 300 * 10000 / 15000 =
  // 200. A speed of 0 must be turned away before it becomes the divisor.
  const std::int64_t speed = checkedAdd(kTenThousand, factory.speed_percent);
  if (count < 1 || weapon.time < 0 || speed <= 0) return std::nullopt;
  return shareRoundedUp(checkedMultiply(weapon.time, count), kTenThousand, speed);
}

std::optional<std::int64_t> goldForLacking(const BGCshengchanCfg& weapon, std::int64_t count, const Resources& owned) {
  const auto cost = orderCost(weapon, count);
  if (!cost || owned.gem < cost->resources.gem) return std::nullopt;

  const struct {
    std::int64_t needed, held;
    double price;
  } stocks[] = {
      {cost->resources.iron, owned.iron, weapon.res_price.iron},
      {cost->resources.petroleum, owned.petroleum, weapon.res_price.petroleum},
      {cost->resources.copper, owned.copper, weapon.res_price.copper},
      {cost->resources.silicon, owned.silicon, weapon.res_price.silicon},
  };
  std::int64_t millionths = 0;
  for (const auto& [needed, held, price] : stocks) {
    // Comes before the price check, so that a resource without a price is no obstacle while the
    // player has enough of it.
    if (held >= needed) continue;
    const std::int64_t each = nearestParts(price, kMillion).value_or(0);
    if (held < 0 || each < 1) return std::nullopt;
    millionths = checkedAdd(millionths, checkedMultiply(needed - held, each));
  }
  // Lacks worth 0.4 gold each in two resources make 800000 millionths and cost 1 gold, not 2. With
  // nothing lacking the result is 0, not none.
  return shareRoundedUp(millionths, 1, kMillion);
}

}  // namespace korvath::rules
