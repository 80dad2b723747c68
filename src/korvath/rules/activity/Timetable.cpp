/*
 * Lists times of day in seconds from midnight, either at a fixed interval within an hour window or
 * from given hours.
 */
#include "korvath/rules/activity/Timetable.h"

namespace korvath::rules {
namespace {

constexpr std::int64_t kHoursADay = 24;
constexpr std::int64_t kSecondsAnHour = 3600;

}  // namespace

Timetable timetable(config::HourWindow window, std::int64_t interval) {
  if (window.start < 0 || window.start >= window.end || window.end > kHoursADay || interval <= 0) return {};
  const std::int64_t closes = window.end * kSecondsAnHour;
  // The opening is always a time, the close never: 10 to 12 with an interval of 3600 gives 36000
  // and 39600, but not 43200. The loop compares the interval with the time that remains, so a huge
  // interval cannot overflow a sum.
  Timetable times{window.start * kSecondsAnHour};
  while (interval < closes - times.back()) times.push_back(times.back() + interval);
  return times;
}

Timetable timetable(const std::vector<std::int64_t>& hours) {
  Timetable times;
  for (const std::int64_t hour : hours) {
    // Hour 24 is dropped here, though a window may end at it.
    if (hour >= 0 && hour < kHoursADay) times.push_back(hour * kSecondsAnHour);
  }
  return times;
}

}  // namespace korvath::rules
