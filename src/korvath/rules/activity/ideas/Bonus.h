#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/rules/Limits.h"

// A change to a game value that lasts while an activity runs. ../Bonuses.h says which tables have them.

namespace korvath::rules {

enum class BonusKind {
  Raise,  ///< adds ten-thousandths to a yield, which is rounded down
  Cut,    ///< takes ten-thousandths off a cost or loss, which is rounded up
  Count,  ///< adds to a number of times
};

struct Bonus {
  std::int64_t number = 1;  ///< of its columns
  BonusKind kind = BonusKind::Raise;
  std::int64_t size = 0;
  std::int64_t limit = kNoLimit;  ///< on the times that it applies

  bool operator==(const Bonus&) const = default;
};

using Bonuses = std::vector<Bonus>;

/// What becomes of `base` under a bonus that has applied `used` times already: `base` itself once it is used up.
/// None for a negative base, use or size, and for a cut of more than the whole.
std::optional<std::int64_t> applyBonus(const Bonus& bonus, std::int64_t base, std::int64_t used = 0);

}  // namespace korvath::rules
