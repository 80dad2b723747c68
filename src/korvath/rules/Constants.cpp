/*
 * Answers questions about the global constants by selecting or pairing their fields. The feature
 * gates run through openingDay, which picks a field by feature and platform; isFeatureOpen then
 * compares that day with the server's. The pirate and resource lookups read the constants
 * directly.
 */
#include "korvath/rules/Constants.h"

#include <algorithm>
#include <cstddef>

#include "korvath/rules/Lists.h"

namespace korvath::rules {

using config::CommonCfg;

std::int64_t openingDay(const CommonCfg& constants, GatedFeature feature, Platform platform) {
  const bool ios = platform == Platform::Ios;
  switch (feature) {
    case GatedFeature::CrossServer:
      return ios ? constants.kuafushijian_ios : constants.kuafushijian_android;
    case GatedFeature::WarSeason:
      return ios ? constants.kfzios : constants.kfzandroid;
    case GatedFeature::CorpsJz:
      return ios ? constants.jtjziosOpenDay : constants.jtjzandroidOpenDay;
    case GatedFeature::Df:
      return ios ? constants.dfopenios : constants.dfopeandroid;
    case GatedFeature::CapitalDefence:
      return ios ? constants.BWSD_open : constants.BWSD_openand;
    case GatedFeature::SuperBoss:
      return ios ? constants.superbossiosOpenDay : constants.superbossandroidOpenDay;
  }
  // Reached only by a value outside the enumerators, since each case returns. Without a default,
  // compilers can warn about a new feature that has no case.
  return kNeverOpens;
}

bool isFeatureOpen(const CommonCfg& constants, GatedFeature feature, Platform platform, std::int64_t serverOpenDay) {
  const std::int64_t day = openingDay(constants, feature, platform);
  // The sentinel needs its own test: from server day 99999 on, the comparison alone would open a
  // closed feature.
  return day != kNeverOpens && serverOpenDay >= day;
}

std::vector<config::PirateLevelBand> openPirateBands(const CommonCfg& constants, std::int64_t serverOpenDay) {
  const auto& bands = constants.piratelevel_interval;
  const auto& days = constants.piratelevel_open_day;
  std::vector<config::PirateLevelBand> open;
  // Bands and days pair by position, and stopping at the shorter list keeps both reads in range.
  // With days 1, 10 and 30, server day 10 opens the first two bands.
  for (std::size_t i = 0; i < std::min(bands.size(), days.size()); ++i) {
    if (days[i] <= serverOpenDay) open.push_back(bands[i]);
  }
  return open;
}

std::optional<std::int64_t> piratePurchasePrice(const CommonCfg& constants, std::int64_t purchase) {
  return copyOf(atNumber(constants.haidao_price, purchase));
}

std::optional<double> resourceGoldPrice(const CommonCfg& constants, std::int64_t itemId) {
  switch (itemId) {
    case 20000002:
      return constants.cost_Jing;
    case 20000003:
      return constants.cost_Tie;
    case 20000004:
      return constants.cost_Shiyou;
    case 20000005:
      return constants.cost_Dian;
    case 20000006:
      return constants.cost_Gui;
    default:
      return std::nullopt;
  }
}

}  // namespace korvath::rules
