#pragma once

#include <cstdint>
#include <optional>

// Times of day as the tables write them: 1905 for 19:05.

namespace korvath::rules {

inline constexpr std::int64_t kHoursPerDay = 24;

struct TimeOfDay {
  std::int64_t hour = 0;
  std::int64_t minute = 0;

  bool operator==(const TimeOfDay&) const = default;
};

/// None for a number that is no time from 00:00 to 23:59.
constexpr std::optional<TimeOfDay> splitClockTime(std::int64_t clockTime) {
  const TimeOfDay time{.hour = clockTime / 100, .minute = clockTime % 100};
  if (clockTime < 0 || time.hour >= kHoursPerDay || time.minute > 59) return std::nullopt;
  return time;
}

}  // namespace korvath::rules
