/*
 * Turns the gold recharged into a VIP level. Thresholds filter the rows, but the key decides among
 * them: with thresholds 0, 100 and 500 for levels 0 to 2, 250 gold gives 1.
 */
#include "korvath/rules/Vip.h"

#include "korvath/rules/Select.h"

namespace korvath::rules {

using config::VIPdengjiCfg;

std::optional<std::int64_t> vipLevel(const config::Table<VIPdengjiCfg>& levels, std::int64_t goldRecharged) {
  const auto isReached = [&](const VIPdengjiCfg& level) { return level.value <= goldRecharged; };
  const VIPdengjiCfg* highest = highestBy(rowsWhere(levels, isReached), &VIPdengjiCfg::key);
  return highest ? std::optional{highest->key} : std::nullopt;
}

}  // namespace korvath::rules
