#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "korvath/config/rows/WorldMap.h"
#include "korvath/rules/Select.h"

// What the world map holds: cell objects, city strongholds, control towers and team-pirate spawns.

namespace korvath::rules {

/// The id of what layer 1 or 2 has in a cell, if anything.
std::optional<std::int64_t> objectInCell(const config::Table<config::ZuoBiaoCfg>& layers, std::int64_t layer,
                                         config::Point cell);

enum class CityContest { SameServer, CrossServer };

/// The bonus of a stronghold's holder under entry 1 to 12, or 1 to 6 across servers. Null for any other entry, and
/// for a stronghold without bonuses; an entry that gives nothing holds attribute 0.
const std::vector<config::AttrPair>* strongholdBonus(const config::ZhanLingShiJianCfg& stronghold, CityContest contest,
                                                     std::int64_t entry);

/// Seconds to occupy a stronghold; none where it has no such time, as the neutral points across servers.
std::optional<std::int64_t> occupationTime(const config::ZhanLingShiJianCfg& stronghold, CityContest contest);

/// Percent by which the strongholds held speed up the main city's occupation. They add up; an unknown kind adds 0.
std::int64_t mainCitySpeedUp(const config::Table<config::ZhanLingShiJianCfg>& strongholds,
                             const std::set<std::int64_t>& kindsHeld);

/// The control towers, in display order.
Rows<config::JunTuanLingDiCfg> controlTowers(const config::Table<config::JunTuanLingDiCfg>& towers);

/// An area includes all four of its edges, so that neighbours share one.
bool isInTowerArea(const config::JunTuanLingDiCfg& tower, config::Point cell);

/// The tower that controls a cell, or null. A shared edge belongs to the area that begins there.
const config::JunTuanLingDiCfg* towerOfCell(const config::Table<config::JunTuanLingDiCfg>& towers, config::Point cell);

/// The band's time of day as hours * 100 + minutes, however its kind writes it. None for an unknown kind, and for a
/// number that is no time of day in that kind.
std::optional<std::int64_t> pirateSpawnTime(const config::ZuDuiHaiDaoCfg& band);

/// What a spawn band must match; a member left empty matches every band.
struct PirateSpawnFilter {
  std::optional<std::int64_t> kind{};
  std::optional<std::int64_t> level{};  ///< within the band's levels, both ends included
  std::optional<std::int64_t> time{};   ///< hours * 100 + minutes
};

Rows<config::ZuDuiHaiDaoCfg> pirateSpawnBands(const config::Table<config::ZuDuiHaiDaoCfg>& bands,
                                              const PirateSpawnFilter& filter);

/// Whether a cell lies in the outer rectangle and not in the inner one, each taken with its edges. An inner
/// rectangle that is a single point cuts nothing out.
bool isInSpawnArea(const config::ZuDuiHaiDaoCfg& band, config::Point cell);

}  // namespace korvath::rules
