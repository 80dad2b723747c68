/*
 * Scales money to hundredths, so 19.99 becomes 1999 cents, and throws when nearestParts gives no
 * value.
 */
#include "korvath/rules/Price.h"

#include <stdexcept>

#include "korvath/rules/Arithmetic.h"

namespace korvath::rules {

Price inMoney(double money) {
  if (const auto cents = nearestParts(money, kHundred)) return {Currency::Cents, *cents};
  throw std::overflow_error{"a money price does not fit in 64 bits"};
}

}  // namespace korvath::rules
