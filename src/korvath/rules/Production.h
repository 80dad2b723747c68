#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/rows/Buildings.h"
#include "korvath/config/rows/Production.h"
#include "korvath/rules/Resources.h"
#include "korvath/rules/Select.h"

// Orders of weapons in the tank factory.

namespace korvath::rules {

/// What an order takes from the player, or gives back.
struct OrderCost {
  Resources resources;
  config::Bundle items{};

  bool operator==(const OrderCost&) const = default;
};

/// The weapons in the order that the factory lists them.
Rows<config::BGCshengchanCfg> factoryList(const config::Table<config::BGCshengchanCfg>& weapons);

/// The limits with the highest `lvl` that the level has reached; null below the first.
const config::BGCteshuCfg* orderLimits(const config::Table<config::BGCteshuCfg>& limits, std::int64_t level);

/// Whether one order may hold `count` units at a level.
bool isOrderAllowed(const config::Table<config::BGCteshuCfg>& limits, std::int64_t level, std::int64_t count);

/// What `count` units cost; none for fewer than one, or a weapon with a negative cost.
std::optional<OrderCost> orderCost(const config::BGCshengchanCfg& weapon, std::int64_t count);

/// What cancelling an order of `count` units gives back, each total rounded down; none where it has no cost.
std::optional<OrderCost> orderRefund(const config::BGCshengchanCfg& weapon, std::int64_t count);

/// The seconds that `count` units take. The factory's bonus is one of speed, so the time is divided by 1 + bonus, and
/// rounded up: +100% halves it. None for fewer than one unit, a negative time, or a bonus that leaves no speed.
std::optional<std::int64_t> orderSeconds(const config::BGCshengchanCfg& weapon, std::int64_t count,
                                         const config::BGCshengjiCfg& factory);

/// The gold that buys what the player lacks for `count` units, rounded up once, on the sum. None for fewer than one
/// unit, a negative amount owned, or a lack of something without a price, such as gem.
std::optional<std::int64_t> goldForLacking(const config::BGCshengchanCfg& weapon, std::int64_t count,
                                           const Resources& owned);

}  // namespace korvath::rules
