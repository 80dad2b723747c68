#pragma once

#include <algorithm>
#include <cstdint>

#include "korvath/rules/Arithmetic.h"

// The five resources that buildings and weapons cost.

namespace korvath::rules {

/// An amount of each of the five resources.
struct Resources {
  std::int64_t iron = 0;
  std::int64_t petroleum = 0;
  std::int64_t copper = 0;
  std::int64_t silicon = 0;
  std::int64_t gem = 0;

  bool operator==(const Resources&) const = default;
};

/// The five resource columns of a row, each put through `amountOf`.
template <class Row, class AmountOf>
Resources resourcesOf(const Row& row, AmountOf amountOf) {
  return {amountOf(row.iron), amountOf(row.petroleum), amountOf(row.copper), amountOf(row.silicon), amountOf(row.gem)};
}

/// Whether one of the five resource columns of a row is negative, so that paying it would be a gain.
template <class Row>
bool hasNegativeResource(const Row& row) {
  return std::min({row.iron, row.petroleum, row.copper, row.silicon, row.gem}) < 0;
}

/// What cancelling gives back of an amount paid, by the row's `cancel_return`: rounded down, and never more than all.
template <class Row>
std::int64_t refundOnCancel(const Row& row, std::int64_t paid) {
  return shareRoundedDown(paid, std::clamp<std::int64_t>(row.cancel_return, 0, kTenThousand), kTenThousand);
}

}  // namespace korvath::rules
