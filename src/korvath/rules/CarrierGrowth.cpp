/*
 * Turns rows of the level tables into the figures of one stat family, and treats part synthesis as
 * a weighted draw. Both level lookups go through one template, which relies on the two row types
 * sharing their column names, and the cost lookup takes its bundle from the improvement level. A
 * part's chance starts from its entry, whose quality decides the pool it is weighed against.
 */
#include "korvath/rules/CarrierGrowth.h"

#include <utility>

#include "korvath/rules/Lists.h"

namespace korvath::rules {

using config::HMgaijinCfg;
using config::HMhechengCfg;

namespace {

/// Both level tables give all nine columns to every family they have, so one column answers for the rest.
template <class Row>
std::optional<CarrierLevel> familyOf(const Row* row, std::int64_t family) {
  // The row is tested first because a level without one arrives here as null.
  if (!row || !row->cost_N().find(family)) return std::nullopt;
  // Dereferences without a check, so it may only be called for a family that has passed the test
  // above.
  const auto cell = [family](const auto& columns) { return *columns.find(family); };
  return CarrierLevel{
      .attack = cell(row->gongji_N()),
      .hitPoints = cell(row->hp_N()),
      .speed = cell(row->sudu_N()),
      .hit = cell(row->mingzhong_N()),
      .dodge = cell(row->shanbi_N()),
      .fleetAttack = cell(row->jdgongji_N()),
      .fleetHit = cell(row->jdmingzhong_N()),
      .fleetCritical = cell(row->jdbaoji_N()),
      .cost = cell(row->cost_N()),
      .payback = row->fanhuan,
  };
}

}  // namespace

std::optional<CarrierLevel> improvementLevel(const config::Table<HMgaijinCfg>& levels, std::int64_t level,
                                             std::int64_t family) {
  return familyOf(levels.find(level), family);
}

std::optional<CarrierLevel> aptitudeLevel(const config::Table<config::HMzizhiCfg>& levels, std::int64_t level,
                                          std::int64_t family) {
  return familyOf(levels.find(level), family);
}

std::optional<config::Bundle> improvementCost(const config::Table<HMgaijinCfg>& levels,
                                              const config::HangMuCfg& carrier, std::int64_t level,
                                              std::int64_t family) {
  // With a cap of 10, level 10 is still priced and level 11 is not.
  if (level > carrier.gaijin_max) return std::nullopt;
  std::optional<CarrierLevel> reached = improvementLevel(levels, level, family);
  if (!reached) return std::nullopt;
  // The level is a local copy, so its bundle can be moved out.
  return std::move(reached->cost);
}

std::optional<std::int64_t> carrierCoefficient(const config::HMxishuCfg& coefficients, std::int64_t attributeId) {
  return copyOf(coefficients.rate_N().find(attributeId));
}

Rows<HMhechengCfg> synthesisPool(const config::Table<HMhechengCfg>& parts, std::int64_t quality) {
  return rowsWith(parts, &HMhechengCfg::pinzhi, quality);
}

const HMhechengCfg* synthesisEntry(const config::Table<HMhechengCfg>& parts, std::int64_t partId) {
  // Searches the id column; should several rows name the part, the first decides, and with it the
  // pool that synthesisChance uses.
  return firstRowWith(parts, &HMhechengCfg::id, partId);
}

std::optional<Chance> synthesisChance(const config::Table<HMhechengCfg>& parts, std::int64_t partId) {
  const HMhechengCfg* entry = synthesisEntry(parts, partId);
  if (!entry) return std::nullopt;
  // The pool is selected by the entry's own quality, so the entry is among its rows. In a pool
  // with weights 30, 50 and 20, the first part has 30 chances in 100.
  return chanceOf(synthesisPool(parts, entry->pinzhi), entry, &HMhechengCfg::tax);
}

}  // namespace korvath::rules
