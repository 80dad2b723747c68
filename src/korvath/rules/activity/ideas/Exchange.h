#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/rows/Shapes.h"
#include "korvath/rules/Limits.h"

// Items given for other items: an exchange slot or a recipe. ../Exchanges.h says which tables have them.

namespace korvath::rules {

struct Exchange {
  std::int64_t number = 0;  ///< of its columns
  config::Bundle cost;      ///< each item once
  config::Bundle goods;
  std::int64_t limit = kNoLimit;  ///< on the uses by one player
  bool resets = false;            ///< whether their count starts again when the activity resets

  bool operator==(const Exchange&) const = default;
};

using Exchanges = std::vector<Exchange>;

/// How many more uses the limit allows and the items in `stock` pay for; none for a negative number `used`.
/// An exchange that lacks a cost, or asks for less than one of an item, has no uses.
std::optional<std::int64_t> usesPossible(const Exchange& exchange, const config::Bundle& stock, std::int64_t used = 0);

bool canExchange(const Exchange& exchange, const config::Bundle& stock, std::int64_t used = 0);

}  // namespace korvath::rules
