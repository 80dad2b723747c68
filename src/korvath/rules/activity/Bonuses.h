#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/Rows.h"
#include "korvath/rules/Bands.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/activity/ideas/Bonus.h"

// The bonuses of every activity that has any:
//
//   if (const auto bonus = findBonus(row, number)) experience = applyBonus(*bonus, experience).value();

namespace korvath::rules {

/// The crystal ore that a failed strengthening loses.
inline Bonuses bonuses(const config::Act_12019Cfg& row) { return {{1, BonusKind::Cut, row.jiansun}}; }

/// The price of resetting expedition battles, then the damage dealt in them.
inline Bonuses bonuses(const config::Act_12036Cfg& row) {
  return {{1, BonusKind::Cut, row.xiaoguo_1}, {2, BonusKind::Raise, row.xiaoguo_2}};
}

/// The cost of repairs, then experience.
inline Bonuses bonuses(const config::Act_12044Cfg& row) {
  return {{1, BonusKind::Cut, row.repairoff.rate}, {2, BonusKind::Raise, row.jingyandate.rate}};
}

/// Command.
inline Bonuses bonuses(const config::Act_12085Cfg& row) { return {{1, BonusKind::Raise, row.tongshuai}}; }

/// Campaign experience, adventure challenges, gathering speed, and pirate attacks with triple reward.
inline Bonuses bonuses(const config::Act_12126Cfg& row) {
  return {{1, BonusKind::Raise, row.fuli_1},
          {2, BonusKind::Count, row.fuli_2},
          {3, BonusKind::Raise, row.fuli_3},
          {4, BonusKind::Count, row.fuli_4}};
}

/// A returning player's gathering, pirate ore and campaign experience, and the mark in chat, which changes nothing.
inline Bonuses bonuses(const config::Act_12132Cfg& row) {
  const auto bonus = [](std::int64_t number, std::int64_t size, std::int64_t limit) {
    return Bonus{number, BonusKind::Raise, size, limit};
  };
  return zip(bonus, row.add_N(), row.cishu_N());
}

/// None for a number that the row does not have.
template <class Row>
std::optional<Bonus> findBonus(const Row& row, std::int64_t number = 1) {
  return withNumber(bonuses(row), number);
}

/// The experience value of the band that holds `level`; none outside every band.
inline std::optional<std::int64_t> worldLevelExperience(const config::Act_12165Cfg& row, std::int64_t level) {
  return copyOf(besideBand(row.level, row.jingyan, level));
}

}  // namespace korvath::rules
