/*
 * Looks up what a recharge earns on top, and counts the steps and shares of red envelopes.
 */
#include "korvath/rules/activity/RechargeRewards.h"

#include <algorithm>

#include "korvath/rules/Limits.h"
#include "korvath/rules/Select.h"

namespace korvath::rules {

using config::Act_12010Cfg;
using config::Act_12136Cfg;

const Act_12010Cfg* rechargeChest(const config::Table<Act_12010Cfg>& chests, const config::ChongZhiCfg& tier) {
  return firstRowWith(chests, &Act_12010Cfg::pronum, tier.award);
}

std::optional<config::Bundle> weeklyCardReward(const config::Act_12101Cfg& row, std::int64_t card, std::int64_t day) {
  const std::int64_t* days = row.day_N().find(card);
  // With 7 days, days 1 to 7 pay and day 8 gives none.
  if (!days || day < 1 || day > *days) return std::nullopt;
  return *row.reward_N().find(card);
}

std::optional<std::int64_t> envelopeSteps(const Act_12136Cfg& row, std::int64_t goldRecharged) {
  // The cap applies before the division: 5000 recharged with a `maxchong` of 1000 and a `perchong`
  // of 300 counts as 1000, which makes 3 full steps.
  const std::int64_t counted = std::min(goldRecharged, row.maxchong);
  if (counted < 0 || row.perchong < 1) return std::nullopt;
  return counted / row.perchong;
}

std::optional<std::int64_t> envelopeSharesLeft(const Act_12136Cfg& row, std::int64_t taken) {
  return leftOfLimit(row.renshu, taken);
}

}  // namespace korvath::rules
