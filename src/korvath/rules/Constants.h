#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/rows/Constants.h"

// The global constants that take more than reading a field.

namespace korvath::rules {

enum class Platform { Ios, Android };

/// The features that open on a different day on each platform.
enum class GatedFeature { CrossServer, WarSeason, CorpsJz, Df, CapitalDefence, SuperBoss };

/// The opening day of a feature that stays closed.
inline constexpr std::int64_t kNeverOpens = 99999;

/// The server-open day on which the feature opens, or `kNeverOpens`.
std::int64_t openingDay(const config::CommonCfg& constants, GatedFeature feature, Platform platform);

/// A feature is open from its opening day on, that day included.
bool isFeatureOpen(const config::CommonCfg& constants, GatedFeature feature, Platform platform,
                   std::int64_t serverOpenDay);

/// The bands of pirate levels whose day has come, lowest first.
std::vector<config::PirateLevelBand> openPirateBands(const config::CommonCfg& constants, std::int64_t serverOpenDay);

/// The price of a purchase of pirate attempts, counted from 1; none beyond the last that has a price.
std::optional<std::int64_t> piratePurchasePrice(const config::CommonCfg& constants, std::int64_t purchase);

/// Gold for one unit of a resource; none for an item that is not one of the five.
std::optional<double> resourceGoldPrice(const config::CommonCfg& constants, std::int64_t itemId);

}  // namespace korvath::rules
