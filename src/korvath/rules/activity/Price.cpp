/*
 * Rounds money to whole cents, and finds the recharge tier behind a price.
 */
#include "korvath/rules/activity/Price.h"

#include <cmath>
#include <stdexcept>

#include "korvath/rules/Arithmetic.h"

namespace korvath::rules {

using config::ChongZhiCfg;

Price inMoney(double money) {
  const double cents = std::round(money * kHundred);
  // Checked before the cast, which is undefined for a double outside the 64-bit range; NaN fails
  // the comparison too, and so throws.
  if (std::abs(cents) < 0x1p63) return {Currency::Cents, static_cast<std::int64_t>(cents)};
  throw std::overflow_error{"a money price does not fit in 64 bits"};
}

const ChongZhiCfg* rechargeTierOfPrice(const config::Table<ChongZhiCfg>& tiers, Price price) {
  // Cents go back to money first: 499 is looked up as 4.99.
  if (price.currency == Currency::Cents)
    return rechargeTierOfPrice(tiers, static_cast<double>(price.amount) / kHundred);
  const Rows<ChongZhiCfg> found = rowsWith(tiers, &ChongZhiCfg::award, price.amount);
  return found.empty() ? nullptr : found.front();
}

}  // namespace korvath::rules
