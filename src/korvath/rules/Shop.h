#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/rows/Shop.h"
#include "korvath/rules/Select.h"

// The item shop and the weekly shop.

namespace korvath::rules {

/// The goods of one tab, in display order.
Rows<config::ShopCfg> shopTab(const config::Table<config::ShopCfg>& shop, std::int64_t tab);

/// Gold for one item: the last level price that the player has reached, else the list price.
std::int64_t unitPrice(const config::ShopCfg& goods, std::int64_t playerLevel);

/// Gold for `count` items; none unless the count is from 1 to `max_number`.
std::optional<std::int64_t> totalPrice(const config::ShopCfg& goods, std::int64_t playerLevel, std::int64_t count);

/// The goods of the weekly shop, in display order.
Rows<config::ShopWeekLimitCfg> weeklyGoods(const config::Table<config::ShopWeekLimitCfg>& shop);

bool isOnSale(const config::ShopWeekLimitCfg& goods, std::int64_t playerLevel, std::int64_t serverOpenDay);

/// How often the goods can still be bought this week; none for a negative number of purchases made.
std::optional<std::int64_t> purchasesLeft(const config::ShopWeekLimitCfg& goods, std::int64_t madeThisWeek);

}  // namespace korvath::rules
