#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/Rows.h"
#include "korvath/config/Table.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/OneOf.h"

// What each day of a calendar or a sign-in grants, and what a missed sign-in costs to make up. Days count from 1:
//
//   if (const auto reward = dayReward(row, day)) show(*reward);
//
// Where a table holds one day a row, pass the table in place of a row.

namespace korvath::rules {

/// The bundles of one day, one for each track of the calendar; empty on a day that it does not have.
using DayRewards = std::vector<config::Bundle>;

/// Takes each track's bundle for the day; the day is missing if any of them is null.
template <class... Bundles>
DayRewards onTracks(const Bundles*... bundles) {
  return (bundles && ...) ? DayRewards{*bundles...} : DayRewards{};
}

// A bundle of its own for each day.

inline DayRewards dayRewards(const config::Act_12048Cfg& row, std::int64_t day) {
  return onTracks(atNumber(row.qdreward, day));
}

inline DayRewards dayRewards(const config::Act_12129Cfg& row, std::int64_t day) {
  return onTracks(besideKey(row.day_N(), row.award_N(), day));
}

inline DayRewards dayRewards(const config::Act_12150Cfg& row, std::int64_t day) {
  return onTracks(atNumber(row.qdreward_N(), day));
}

/// For being online, then for a recharge.
template <OneOf<config::Act_12113Cfg, config::Act_12122Cfg> Row>
DayRewards dayRewards(const Row& row, std::int64_t day) {
  return onTracks(atNumber(row.zxreward_N(), day), atNumber(row.screward_N(), day));
}

inline DayRewards dayRewards(const config::Act_12173Cfg& row, std::int64_t day) {
  return onTracks(atNumber(row.day1_N(), day), atNumber(row.day2_N(), day));
}

inline DayRewards dayRewards(const config::Table<config::Act_12045Cfg>& table, std::int64_t day) {
  return table.contains(day) ? DayRewards{table.at(day).reward_1} : DayRewards{};
}

inline DayRewards dayRewards(const config::Table<config::XiaoMirewardCfg>& table, std::int64_t day) {
  return table.contains(day) ? DayRewards{table.at(day).reward} : DayRewards{};
}

// The same bundle on every day.

inline DayRewards onEveryDay(const config::Bundle& bundle, std::int64_t day) {
  return day >= 1 ? DayRewards{bundle} : DayRewards{};
}

inline DayRewards dayRewards(const config::Act_12013Cfg& row, std::int64_t day) {
  return onEveryDay(row.dayReward, day);
}
inline DayRewards dayRewards(const config::Act_12057Cfg& row, std::int64_t day) {
  return onEveryDay(row.qdreward, day);
}
inline DayRewards dayRewards(const config::Act_12134Cfg& row, std::int64_t day) {
  return onEveryDay(row.dayreward, day);
}

/// The day's bundle on one track, counted from 1; none for a day or a track that the calendar does not have.
template <class Source>
std::optional<config::Bundle> dayReward(const Source& source, std::int64_t day, std::int64_t track = 1) {
  return copyOf(atNumber(dayRewards(source, day), track));
}

// Making up a missed sign-in.

/// What making up one sign-in costs, and what it grants.
struct MakeUp {
  std::int64_t gold = 0;
  config::Bundle reward;

  bool operator==(const MakeUp&) const = default;
};

/// Each day, a recharge of at least `chongzhi` gold earns the row's sign-in (`reached(milestones(table), recharged)`);
/// a sign-in is missed once its day is over without it. Making up the row's sign-in of `day`, counted from 1 like
/// `today`, costs `buqian` gold and grants the row's bundle; each row and day is made up apart. None for today or a
/// day to come, a day before the first, a sign-in that the player has (`signedIn`: earned, or made up before), and a
/// row that grants nothing or lacks a positive price.
inline std::optional<MakeUp> makeUpSignIn(const config::Act_12025Cfg& row, std::int64_t day, std::int64_t today,
                                          bool signedIn) {
  if (day < 1 || day >= today || signedIn || row.buqian < 1 || row.reward.empty()) return std::nullopt;
  return MakeUp{row.buqian, row.reward};
}

}  // namespace korvath::rules
