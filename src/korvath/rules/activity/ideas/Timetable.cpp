/*
 * Turns a daily window of hours, or a list of hours, into seconds after midnight.
 */
#include "korvath/rules/activity/ideas/Timetable.h"

#include "korvath/rules/ClockTime.h"

namespace korvath::rules {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

}  // namespace

Timetable timetable(config::HourWindow window, std::int64_t interval) {
  if (window.start < 0 || window.start >= window.end || window.end > kHoursPerDay || interval <= 0) return {};
  const std::int64_t closes = window.end * kSecondsPerHour;
  // The opening comes first, so `back()` is valid. From 10 to 12 every 3600 seconds gives 36000
  // and 39600. Testing against the time left, not a sum, keeps a huge interval from overflowing.
  Timetable times{window.start * kSecondsPerHour};
  while (interval < closes - times.back()) times.push_back(times.back() + interval);
  return times;
}

Timetable timetable(const std::vector<std::int64_t>& hours) {
  Timetable times;
  for (const std::int64_t hour : hours) {
    if (hour >= 0 && hour < kHoursPerDay) times.push_back(hour * kSecondsPerHour);
  }
  return times;
}

}  // namespace korvath::rules
