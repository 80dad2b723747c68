/*
 * Selects rows of the achievement tables by comparing their columns with a category, a counter or
 * a points total. A series row lists the keys of its tiers, and the reached tiers are filtered
 * from that list, so they keep its order.
 */
#include "korvath/rules/Achievements.h"

namespace korvath::rules {

using config::AchieveShowCfg;
using config::AchieveStageCfg;
using config::AchieveTypeCfg;

Rows<AchieveTypeCfg> achievementSeries(const config::Table<AchieveTypeCfg>& series) {
  return sortedBy(allRows(series), &AchieveTypeCfg::paixu);
}

Rows<AchieveTypeCfg> achievementSeries(const config::Table<AchieveTypeCfg>& series, std::int64_t category) {
  return sortedBy(rowsWith(series, &AchieveTypeCfg::type, category), &AchieveTypeCfg::paixu);
}

std::optional<std::int64_t> seriesOfAchievement(std::int64_t achievementId) {
  constexpr std::int64_t kIdsPerSeries = 1000;
  // The series is the id without its last three digits: 3012 gives 3. Smaller ids, negative ones
  // included, would divide to zero or less, which is no series.
  if (achievementId < kIdsPerSeries) return std::nullopt;
  return achievementId / kIdsPerSeries;
}

Rows<AchieveShowCfg> achievementsOf(const config::Table<AchieveShowCfg>& achievements, const AchieveTypeCfg& series) {
  return rowsOfKeys(achievements, series.relateid);
}

Rows<AchieveShowCfg> achievementsReached(const config::Table<AchieveShowCfg>& achievements,
                                         const AchieveTypeCfg& series, std::int64_t counter) {
  Rows<AchieveShowCfg> tiers = achievementsOf(achievements, series);
  std::erase_if(tiers, [counter](const AchieveShowCfg* tier) { return tier->jindu > counter; });
  return tiers;
}

bool showsProgress(const AchieveTypeCfg& series) { return series.jindu == 1; }

Rows<AchieveStageCfg> achievementStagesReached(const config::Table<AchieveStageCfg>& stages, std::int64_t points) {
  // The stage's own threshold is compared with the total as it stands; nothing is added up across
  // stages.
  return rowsWhere(stages, [points](const AchieveStageCfg& stage) { return stage.scoresum <= points; });
}

}  // namespace korvath::rules
