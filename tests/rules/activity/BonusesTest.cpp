/*
 * Checks how activity bonuses change a number. A test first takes a bonus from a shipped row with
 * findBonus, then passes it to applyBonus with the base number; its kind decides the arithmetic
 * and the rounding. Experience by world level is looked up in bands instead.
 */
#include "korvath/rules/activity/Bonuses.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "support/Numbers.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

// The call to value() throws if the row has no bonus of that number, so a wrong number fails the
// test instead of passing unnoticed.
template <class Row>
Bonus bonusAt(std::int64_t number) {
  return findBonus(shipped<Row>(1), number).value();
}

TEST(Bonuses, YieldsRoundDownCostsRoundUpAndCountsAdd) {
  // The base of 101 leaves fractions that show the rounding: half as much again is 151.5 and gives
  // 151, while half the cost is 50.5 and gives 51.
  const std::pair<Bonus, std::int64_t> cases[] = {
      {bonusAt<Act_12126Cfg>(1), 131}, {bonusAt<Act_12126Cfg>(2), 106}, {bonusAt<Act_12126Cfg>(3), 111},
      {bonusAt<Act_12126Cfg>(4), 102}, {bonusAt<Act_12085Cfg>(1), 151}, {bonusAt<Act_12019Cfg>(1), 86},
      {bonusAt<Act_12036Cfg>(1), 51},  {bonusAt<Act_12036Cfg>(2), 131}, {bonusAt<Act_12044Cfg>(1), 51},
      {bonusAt<Act_12044Cfg>(2), 131}, {bonusAt<Act_12132Cfg>(1), 141}, {bonusAt<Act_12132Cfg>(4), 101},
  };
  for (const auto& [bonus, result] : cases) EXPECT_EQ(applyBonus(bonus, 101), result);
}

TEST(Bonuses, AReturningPlayersBonusRunsOut) {
  const Bonus pirates = bonusAt<Act_12132Cfg>(2);
  EXPECT_EQ(applyBonus(pirates, 70, 1), 140);
  // Once two have been used the bonus is spent, and the plain number comes back rather than an
  // empty optional.
  EXPECT_EQ(applyBonus(pirates, 70, 2), 70);
}

TEST(Bonuses, BadNumbersAreRefused) {
  const Bonus command = bonusAt<Act_12085Cfg>(1);
  EXPECT_EQ(applyBonus(command, -1), std::nullopt);
  EXPECT_EQ(applyBonus(command, 1, -1), std::nullopt);
  EXPECT_EQ(applyBonus({.kind = BonusKind::Count, .size = -1}, 1), std::nullopt);
  // A cut is in ten-thousandths, so 10001 would take off more than the whole and leave a negative
  // cost.
  EXPECT_EQ(applyBonus({.kind = BonusKind::Cut, .size = 10001}, 1), std::nullopt);
  EXPECT_THROW(applyBonus(command, kHuge), std::overflow_error);
}

TEST(Bonuses, WorldLevelExperienceGoesByBand) {
  // Levels 20 and 21 lie on both sides of a band edge; 0 and 81 fall outside the bands and give
  // nothing.
  const std::pair<std::int64_t, std::optional<std::int64_t>> cases[] = {
      {0, {}}, {1, 1000}, {20, 5000}, {21, 10000}, {81, {}}};
  for (const auto& [level, experience] : cases) {
    EXPECT_EQ(worldLevelExperience(shipped<Act_12165Cfg>(1), level), experience) << level;
  }
}

}  // namespace
}  // namespace korvath::rules
