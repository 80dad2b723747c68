/*
 * Turns damage and ranks into world boss rewards, and looks up the prices of speed-ups and the
 * rows of tactics. Damage first goes through `bossDamageShare`, whose result is the share that
 * `bossDamageReward` expects. Rewards come either from the boss's own columns or from a separate
 * table, and are pointers into those rows, null where no band fits.
 */
#include "korvath/rules/WorldBoss.h"

#include <algorithm>
#include <limits>

#include "korvath/rules/Arithmetic.h"
#include "korvath/rules/Bands.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/Select.h"

namespace korvath::rules {

using config::BossShuXingCfg;
using config::BossZhanShuCfg;
using config::Bundle;

namespace {

constexpr std::int64_t kKeysPerTacticLine = 10000;
constexpr std::int64_t kLargestKey = std::numeric_limits<std::int64_t>::max();

/// Unlike other bands, one of damage leaves out its upper bound, unless that is the whole boss.
bool holdsShare(config::DamageBand band, std::int64_t share) {
  // Of the bands 0 to 2000 and 2000 to 5000, a share of 2000 fits only the second. A band that
  // ends at 10000 keeps that bound, or killing the whole boss would earn nothing.
  return share >= band.low && (share < band.high || (share == band.high && share == kTenThousand));
}

}  // namespace

std::optional<std::int64_t> bossDamageShare(const BossShuXingCfg& boss, std::int64_t damage) {
  if (damage < 0 || boss.Allblood <= 0) return std::nullopt;
  // Capping the damage first keeps overkill at 10000. For 3000 hit points, 1000 damage is a share
  // of 3333.
  return shareRoundedDown(std::min(damage, boss.Allblood), kTenThousand, boss.Allblood);
}

const Bundle* bossDamageReward(const BossShuXingCfg& boss, std::int64_t share) {
  return besideFirst(boss.blood_N(), boss.bloodreward_N(), [&](auto band) { return holdsShare(band, share); });
}

const Bundle* bossDamageReward(const config::Table<config::BloodRewardCfg>& bands, std::int64_t share) {
  const auto* band = firstRowWhere(bands, [&](const auto& row) { return holdsShare(row.around, share); });
  return band ? &band->reward : nullptr;
}

const Bundle* bossRankReward(const BossShuXingCfg& boss, std::int64_t rank) {
  return besideBand(boss.rank_N(), boss.reward_N(), rank);
}

const Bundle* bossRankReward(const config::Table<config::BossRankRewardCfg>& bands, std::int64_t rank) {
  const auto* band = firstRowWhere(bands, [&](const auto& row) { return bandHolds(row.rank, rank); });
  return band ? &band->reward : nullptr;
}

const Bundle* bossTeamReward(const BossShuXingCfg& boss, std::int64_t rank) {
  return besideBand(boss.teamrank_N(), boss.teamreward_N(), rank);
}

std::optional<std::int64_t> nextBossSpeedUpPrice(const config::Table<config::BossSpeedCostCfg>& prices, BossKind boss,
                                                 std::int64_t made) {
  // Rows are keyed by the number of the speed-up, so the first one, with none made, is row 1. The
  // largest integer is refused because adding 1 would overflow.
  const config::BossSpeedCostCfg* next = made < 0 || made == kLargestKey ? nullptr : prices.find(made + 1);
  if (!next) return std::nullopt;
  return boss == BossKind::Super ? next->SuperBossjinbicost : next->jinbicost;
}

const BossZhanShuCfg* bossTactic(const config::Table<BossZhanShuCfg>& tactics, std::int64_t line, std::int64_t level) {
  if (line < 1 || line >= kLargestKey / kKeysPerTacticLine || level < 1 || level >= kKeysPerTacticLine) return nullptr;
  return tactics.find(line * kKeysPerTacticLine + level);
}

const BossZhanShuCfg* nextBossTactic(const config::Table<BossZhanShuCfg>& tactics, std::int64_t line,
                                     std::int64_t level) {
  // Checked before the addition, which could otherwise overflow; `bossTactic` then refuses a next
  // level of 10000.
  return level < kKeysPerTacticLine ? bossTactic(tactics, line, level + 1) : nullptr;
}

std::optional<config::AttrPair> bossTacticBonus(const config::Table<BossZhanShuCfg>& tactics, std::int64_t line,
                                                std::int64_t level) {
  const BossZhanShuCfg* tactic = bossTactic(tactics, line, level);
  if (!tactic) return std::nullopt;
  // The row already holds the whole bonus, so lower levels are not added.
  return tactic->topshuxing;
}

}  // namespace korvath::rules
