/*
 * Checks the times of day at which activities start and the waves they send. Times are seconds
 * from midnight, built from a window of hours or from a list of them, and odd input has to end in
 * a short or empty list.
 */
#include "korvath/rules/activity/Schedules.h"

#include <gmock/gmock.h>

#include "support/Numbers.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;
using testing::ElementsAre;
using testing::IsEmpty;

// Includes both hours, so a window that closes at 22 is expected as hourly(8, 21).
Timetable hourly(std::int64_t first, std::int64_t last) {
  Timetable times;
  for (std::int64_t hour = first; hour <= last; ++hour) times.push_back(hour * 3600);
  return times;
}

TEST(Schedules, AWindowLeavesOutItsClosingHourAndAListKeepsItsLast) {
  EXPECT_EQ(schedule(shipped<Act_12184Cfg>(1)), hourly(8, 21));
  EXPECT_EQ(schedule(shipped<Act_12136Cfg>(1)), hourly(10, 20));
  EXPECT_EQ(schedule(shipped<Act_12087Cfg>(1), 2), hourly(12, 17));
  EXPECT_EQ(schedule(shipped<Act_12090Cfg>(1)), hourly(10, 22));
  // The step need not be an hour: after 3000 the next time would be 4500, past the end at 3600.
  EXPECT_THAT(timetable({0, 1}, 1500), ElementsAre(0, 1500, 3000));
}

TEST(Schedules, OddRowsNeitherLoopNorOverflow) {
  for (const HourWindow window : {HourWindow{-1, 5}, {21, 10}, {10, 10}, {0, kHuge}}) {
    EXPECT_THAT(timetable(window, 3600), IsEmpty()) << window.start;
  }
  // A step of 0 would never reach the end of the window.
  EXPECT_THAT(timetable({10, 21}, 0), IsEmpty());
  // The opening time, 10 * 3600, is still listed, but adding the step to it must not overflow.
  EXPECT_THAT(timetable({10, 21}, kHuge), ElementsAre(36000));
  EXPECT_THAT(timetable({-1, 23, 24, kHuge}), ElementsAre(23 * 3600));
  EXPECT_THAT(schedule(shipped<Act_12087Cfg>(1), 3), IsEmpty());
}

TEST(Schedules, AWaveIsAListHoweverItIsWritten) {
  EXPECT_EQ(wave(shipped<Act_12115Cfg>(1)), (Wave{{603004, 600}}));
  EXPECT_EQ(wave(shipped<Act_12091Cfg>(2)), (Wave{{500001, 500}, {500001, 501}}));
  EXPECT_EQ(wave(shipped<Act_12087Cfg>(1)), (Wave{{500002, 3}, {500001, 50}, {603001, 400}}));
}

}  // namespace
}  // namespace korvath::rules
