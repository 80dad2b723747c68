#pragma once

#include <cstdint>

#include "korvath/rules/Recharge.h"

// What an activity asks for something that it sells.

namespace korvath::rules {

enum class Currency {
  Gold,
  Cents,          ///< of money
  RechargedGold,  ///< money as well: as much as buys that amount of gold
};

struct Price {
  Currency currency = Currency::Gold;
  std::int64_t amount = 0;

  bool operator==(const Price&) const = default;
};

constexpr Price inGold(std::int64_t gold) { return {Currency::Gold, gold}; }

/// To the nearest cent. Throws `std::overflow_error` where the cents do not fit in 64 bits.
Price inMoney(double money);

/// The tier that costs that money, or that buys exactly that gold; null if there is none.
const config::ChongZhiCfg* rechargeTierOfPrice(const config::Table<config::ChongZhiCfg>& tiers, Price price);

}  // namespace korvath::rules
