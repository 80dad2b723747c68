/*
 * Turns the level rows of two building tables into one common upgrade record, and lists the events
 * tied to building levels. Both lookups hand their row, or null, to a shared template, so the
 * rules for refusing a row are the same for the two buildings.
 */
#include "korvath/rules/Buildings.h"

namespace korvath::rules {

using config::BuildSpecialLvCfg;

namespace {

// A template because the two tables have different row types; it needs only that both have the
// columns used here.
template <class Level>
std::optional<BuildingUpgrade> upgradeOf(const Level* level) {
  if (!level || level->key < 1 || level->time < 0 || hasNegativeResource(*level)) return std::nullopt;
  const auto whole = [](std::int64_t amount) { return amount; };
  // The refund is worked out separately for each resource amount, by the rule that goes with the
  // row's type.
  const auto returned = [&](std::int64_t amount) { return refundOnCancel(*level, amount); };
  return BuildingUpgrade{
      .commandCentreLevel = level->lv_zhihui,
      .seconds = level->time,
      .cost = resourcesOf(*level, whole),
      .refund = resourcesOf(*level, returned),
  };
}

}  // namespace

std::optional<BuildingUpgrade> upgradeTo(const config::Table<config::BGCshengjiCfg>& factory, std::int64_t level) {
  return upgradeOf(factory.find(level));
}

std::optional<BuildingUpgrade> upgradeTo(const config::Table<config::BaoSKCshengjiCfg>& plant, std::int64_t level) {
  return upgradeOf(plant.find(level));
}

bool isUpgradeOpen(const BuildingUpgrade& upgrade, std::int64_t commandCentreLevel) {
  return commandCentreLevel >= upgrade.commandCentreLevel;
}

Rows<BuildSpecialLvCfg> buildingLevelEvents(const config::Table<BuildSpecialLvCfg>& events, std::int64_t buildingType) {
  return sortedBy(rowsWith(events, &BuildSpecialLvCfg::type, buildingType), &BuildSpecialLvCfg::lv);
}

}  // namespace korvath::rules
