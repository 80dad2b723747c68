#pragma once

#include <cstdint>
#include <vector>

#include "korvath/config/rows/Shapes.h"

// The times at which something happens every day. ../Schedules.h says which tables have such times.

namespace korvath::rules {

/// Seconds after midnight.
using Timetable = std::vector<std::int64_t>;

/// When the window opens and then every `interval` seconds, but not at the hour at which it closes. Empty for a window
/// that does not lie within one day, and for an interval that is not positive.
Timetable timetable(config::HourWindow window, std::int64_t interval);

/// On each of the hours, in their order. A number that is no hour from 0 to 23 is passed over.
Timetable timetable(const std::vector<std::int64_t>& hours);

}  // namespace korvath::rules
