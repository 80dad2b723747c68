#pragma once

#include <cstdint>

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

}  // namespace korvath::rules
