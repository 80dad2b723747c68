#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/rows/Achievements.h"
#include "korvath/rules/Select.h"

// Achievement series, their tiers, and the stages that achievement points open.

namespace korvath::rules {

/// Every series, in display order.
Rows<config::AchieveTypeCfg> achievementSeries(const config::Table<config::AchieveTypeCfg>& series);

/// The series of one category, in display order.
Rows<config::AchieveTypeCfg> achievementSeries(const config::Table<config::AchieveTypeCfg>& series,
                                               std::int64_t category);

/// The id of the series that an achievement id names, whether or not either has a row; none below the first series.
std::optional<std::int64_t> seriesOfAchievement(std::int64_t achievementId);

/// The achievements of a series by rising tier, without those that have no row.
Rows<config::AchieveShowCfg> achievementsOf(const config::Table<config::AchieveShowCfg>& achievements,
                                            const config::AchieveTypeCfg& series);

/// Those of them whose target is at most the series' counter.
Rows<config::AchieveShowCfg> achievementsReached(const config::Table<config::AchieveShowCfg>& achievements,
                                                 const config::AchieveTypeCfg& series, std::int64_t counter);

bool showsProgress(const config::AchieveTypeCfg& series);

/// The stages that need at most `points`, by stage id.
Rows<config::AchieveStageCfg> achievementStagesReached(const config::Table<config::AchieveStageCfg>& stages,
                                                       std::int64_t points);

}  // namespace korvath::rules
