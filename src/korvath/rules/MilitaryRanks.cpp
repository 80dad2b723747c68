/*
 * Steps through the rank table by key, and picks the highest row whose two thresholds a player
 * meets.
 */
#include "korvath/rules/MilitaryRanks.h"

#include "korvath/rules/Arithmetic.h"
#include "korvath/rules/Select.h"

namespace korvath::rules {

using config::JunXianCfg;

const JunXianCfg* nextMilitaryRank(const config::Table<JunXianCfg>& ranks, std::int64_t rank) {
  // The given rank must have a row itself; with ranks starting at 1, asking for 0 would otherwise
  // return rank 1.
  return ranks.contains(rank) ? ranks.find(checkedAdd(rank, 1)) : nullptr;
}

bool qualifiesFor(const JunXianCfg& rank, std::int64_t playerLevel, std::int64_t merit) {
  return playerLevel >= rank.xuqiulvl && merit >= rank.jungong;
}

const JunXianCfg* highestMilitaryRank(const config::Table<JunXianCfg>& ranks, std::int64_t playerLevel,
                                      std::int64_t merit) {
  const auto isReached = [&](const JunXianCfg& rank) { return qualifiesFor(rank, playerLevel, merit); };
  return highestBy(rowsWhere(ranks, isReached), &JunXianCfg::key);
}

}  // namespace korvath::rules
