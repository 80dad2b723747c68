#pragma once

#include <cstdint>

// A price in gold or in money.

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

}  // namespace korvath::rules
