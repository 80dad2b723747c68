/*
 * Answers questions about places on the world map: what a cell holds, what a stronghold gives,
 * which tower controls a cell, and when and where pirates spawn. Rectangles are tested with all
 * their edges through `isBetween`, so areas can overlap on an edge, and `towerOfCell` has to
 * choose among them. Spawn times are brought to one form by `pirateSpawnTime`, which the filter in
 * `pirateSpawnBands` relies on.
 */
#include "korvath/rules/WorldMap.h"

#include <algorithm>
#include <utility>

#include "korvath/rules/Arithmetic.h"
#include "korvath/rules/Bands.h"
#include "korvath/rules/ClockTime.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/PackedCoord.h"

namespace korvath::rules {

using config::JunTuanLingDiCfg;
using config::Point;
using config::ZhanLingShiJianCfg;
using config::ZuDuiHaiDaoCfg;

namespace {

constexpr std::int64_t kSpawnsOnTheHour = 1;
constexpr std::int64_t kSpawnsAtClockTime = 2;

bool isBetween(Point cell, Point low, Point high) {
  return cell.x >= low.x && cell.x <= high.x && cell.y >= low.y && cell.y <= high.y;
}

}  // namespace

std::optional<std::int64_t> objectInCell(const config::Table<config::ZuoBiaoCfg>& layers, std::int64_t layer,
                                         Point cell) {
  const config::ZuoBiaoCfg* row = layers.find(layer);
  const std::optional<std::int64_t> packed = packCoord(cell);
  // An unknown layer and a cell that cannot be packed both count as an empty cell.
  if (!row || !packed) return std::nullopt;
  const auto found = row->cells.find(*packed);
  if (found == row->cells.end()) return std::nullopt;
  return found->second;
}

const std::vector<config::AttrPair>* strongholdBonus(const ZhanLingShiJianCfg& stronghold, CityContest contest,
                                                     std::int64_t entry) {
  return atNumber(contest == CityContest::CrossServer ? stronghold.kfjiacheng : stronghold.jiacheng, entry);
}

std::optional<std::int64_t> occupationTime(const ZhanLingShiJianCfg& stronghold, CityContest contest) {
  const std::int64_t seconds = contest == CityContest::CrossServer ? stronghold.kfshijian : stronghold.shijian;
  if (seconds <= 0) return std::nullopt;
  return seconds;
}

std::int64_t mainCitySpeedUp(const config::Table<ZhanLingShiJianCfg>& strongholds,
                             const std::set<std::int64_t>& kindsHeld) {
  std::int64_t percent = 0;
  // The kinds come as a set, so each counts once.
  for (const ZhanLingShiJianCfg* held : rowsOfKeys(strongholds, kindsHeld)) percent = checkedAdd(percent, held->jiasu);
  return percent;
}

Rows<JunTuanLingDiCfg> controlTowers(const config::Table<JunTuanLingDiCfg>& towers) {
  return sortedBy(allRows(towers), &JunTuanLingDiCfg::order);
}

bool isInTowerArea(const JunTuanLingDiCfg& tower, Point cell) {
  const config::CellArea& area = tower.range;
  // The far corner is the start plus the size, so an area from x 10 with width 5 holds 10 to 15,
  // six columns, and shares column 15 with a neighbour that starts there.
  return isBetween(cell, {area.x, area.y}, {checkedAdd(area.x, area.width), checkedAdd(area.y, area.height)});
}

const JunTuanLingDiCfg* towerOfCell(const config::Table<JunTuanLingDiCfg>& towers, Point cell) {
  const auto around = rowsWhere(towers, [&](const JunTuanLingDiCfg& tower) { return isInTowerArea(tower, cell); });
  // An area that ends at the cell yields to one that goes on past it.
  const auto edgesEndingHere = [&](const JunTuanLingDiCfg* tower) {
    const config::CellArea& area = tower->range;
    // Pairs compare by x first, and false sorts before true. At x 15 an area that begins there
    // beats one that ends there, and where four areas meet, the one that begins in both directions
    // wins. An area that ends at the cell still owns it if no other holds it.
    return std::pair{cell.x == area.x + area.width, cell.y == area.y + area.height};
  };
  const auto owner = std::min_element(around.begin(), around.end(),
                                      [&](auto* a, auto* b) { return edgesEndingHere(a) < edgesEndingHere(b); });
  return owner == around.end() ? nullptr : *owner;
}

std::optional<std::int64_t> pirateSpawnTime(const ZuDuiHaiDaoCfg& band) {
  // This kind stores a bare hour, so 8 becomes 800; the other kind stores 800 itself and only
  // needs checking.
  if (band.leixing == kSpawnsOnTheHour && band.shijian >= 0 && band.shijian < kHoursPerDay) {
    return band.shijian * kHundred;
  }
  if (band.leixing == kSpawnsAtClockTime && splitClockTime(band.shijian)) return band.shijian;
  return std::nullopt;
}

Rows<ZuDuiHaiDaoCfg> pirateSpawnBands(const config::Table<ZuDuiHaiDaoCfg>& bands, const PirateSpawnFilter& filter) {
  return rowsWhere(bands, [&](const ZuDuiHaiDaoCfg& band) {
    // Comparing converted times lets 800 find bands of both kinds. A band without a valid time
    // yields an empty optional, which never equals a time that was asked for.
    return (!filter.kind || filter.kind == band.leixing) &&
           (!filter.level || bandHolds(std::pair{band.lvlxiaxian, band.lvlshangxian}, *filter.level)) &&
           (!filter.time || filter.time == pirateSpawnTime(band));
  });
}

bool isInSpawnArea(const ZuDuiHaiDaoCfg& band, Point cell) {
  const config::CellCorners& outer = band.waibiankuang;
  const config::CellCorners& inner = band.neibiankuang;
  // The inner edges are cut out too. Without the comparison of corners, an inner rectangle with
  // both corners on one cell would remove that cell.
  const bool isCutOut = inner.low != inner.high && isBetween(cell, inner.low, inner.high);
  return isBetween(cell, outer.low, outer.high) && !isCutOut;
}

}  // namespace korvath::rules
