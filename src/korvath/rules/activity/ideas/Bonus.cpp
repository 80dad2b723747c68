/*
 * Applies one bonus to a base value: it checks the inputs, then whether the bonus is used up, and
 * only then computes by kind.
 */
#include "korvath/rules/activity/ideas/Bonus.h"

#include "korvath/rules/Arithmetic.h"

namespace korvath::rules {

std::optional<std::int64_t> applyBonus(const Bonus& bonus, std::int64_t base, std::int64_t used) {
  if (base < 0 || used < 0 || bonus.size < 0) return std::nullopt;
  if (used >= bonus.limit) return base;
  switch (bonus.kind) {
    case BonusKind::Raise:
      // A base of 105 raised by 1000 gains 10, not 10.5, and becomes 115.
      return checkedAdd(base, shareRoundedDown(base, bonus.size, kTenThousand));
    case BonusKind::Cut:
      if (bonus.size > kTenThousand) return std::nullopt;
      // Under a cut of 1000, a cost of 101 keeps nine tenths, 90.9, and becomes 91.
      return shareRoundedUp(base, kTenThousand - bonus.size, kTenThousand);
    case BonusKind::Count:
      return checkedAdd(base, bonus.size);
  }
  return std::nullopt;
}

}  // namespace korvath::rules
