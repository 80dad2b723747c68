#pragma once

#include <cstdint>

#include "korvath/config/rows/Recharge.h"
#include "korvath/rules/Price.h"
#include "korvath/rules/Select.h"

// The tiers in which money buys gold.

namespace korvath::rules {

/// The tiers in display order, which is not that of their prices.
Rows<config::ChongZhiCfg> rechargeTiers(const config::Table<config::ChongZhiCfg>& tiers);

/// All the gold that one purchase of the tier credits: its `award` and its bonus.
std::int64_t rechargeYield(const config::ChongZhiCfg& tier);

/// The tier sold at a money price, both taken to the nearest cent; null if there is none.
const config::ChongZhiCfg* rechargeTierOfPrice(const config::Table<config::ChongZhiCfg>& tiers, double price);

/// The tier that costs that money, or that buys exactly that gold; null if there is none.
const config::ChongZhiCfg* rechargeTierOfPrice(const config::Table<config::ChongZhiCfg>& tiers, Price price);

}  // namespace korvath::rules
