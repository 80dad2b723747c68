/*
 * Tests the splitting of a clock time written as one number, hours times 100 plus minutes.
 */
#include "korvath/rules/ClockTime.h"

#include <gtest/gtest.h>

namespace korvath::rules {
namespace {

TEST(ClockTime, SplitsOnlyTimesOfADay) {
  EXPECT_EQ(splitClockTime(0), (TimeOfDay{0, 0}));
  // 1905 is 19 * 100 + 5.
  EXPECT_EQ(splitClockTime(1905), (TimeOfDay{19, 5}));
  EXPECT_EQ(splitClockTime(2359), (TimeOfDay{23, 59}));
  // Minute 60 and hour 24 do not exist, so 2400 is not read as midnight.
  for (const std::int64_t bad : {-1, 1960, 2400}) EXPECT_EQ(splitClockTime(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace korvath::rules
