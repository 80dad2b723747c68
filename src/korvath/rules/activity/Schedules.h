#pragma once

#include <cstdint>
#include <vector>

#include "korvath/config/Rows.h"
#include "korvath/rules/OneOf.h"
#include "korvath/rules/activity/ideas/Timetable.h"

// The daily schedule of every activity that has one, and the monsters that a wave brings:
//
//   for (const std::int64_t time : schedule(row)) announce(time, wave(row));

namespace korvath::rules {

// When the waves appear.

template <OneOf<config::Act_12095Cfg, config::Act_12115Cfg, config::Act_12141Cfg, config::Act_12184Cfg> Row>
Timetable schedule(const Row& row) {
  return timetable(row.time_1, row.jiangetime_1);
}

template <OneOf<config::Act_12090Cfg, config::Act_12091Cfg, config::Act_12150Cfg> Row>
Timetable schedule(const Row& row) {
  return timetable(row.time_2);
}

inline Timetable schedule(const config::Act_12093Cfg& row) { return timetable(row.time_1, row.jiangetime); }

/// Of opening 1 or 2; empty for any other.
inline Timetable schedule(const config::Act_12087Cfg& row, std::int64_t opening = 1) {
  const config::HourWindow* window = row.time_N().find(opening);
  return window ? timetable(*window, row.jiangetime) : Timetable{};
}

// What else keeps to a schedule.

/// The starts of the flash sales.
inline Timetable schedule(const config::Act_12111Cfg& row) { return timetable(row.miaosha); }

/// The rounds of red envelopes.
inline Timetable schedule(const config::Act_12136Cfg& row) { return timetable(row.time, row.jiange); }

/// What one wave places on the map. A kind of monster may stand in it more than once.
using Wave = std::vector<config::SpawnPair>;

template <OneOf<config::Act_12095Cfg, config::Act_12115Cfg, config::Act_12141Cfg, config::Act_12184Cfg> Row>
Wave wave(const Row& row) {
  return {row.number_1};
}

template <OneOf<config::Act_12090Cfg, config::Act_12091Cfg, config::Act_12150Cfg> Row>
Wave wave(const Row& row) {
  return row.number_2;
}

inline Wave wave(const config::Act_12093Cfg& row) { return {row.number}; }

/// All three kinds: the server decides which of them appear in which opening.
inline Wave wave(const config::Act_12087Cfg& row) { return {row.number_1, row.number_2, row.number_3}; }

}  // namespace korvath::rules
