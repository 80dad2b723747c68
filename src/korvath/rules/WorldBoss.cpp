#include "korvath/rules/WorldBoss.h"

#include <algorithm>
#include <limits>

#include "korvath/rules/Arithmetic.h"

namespace korvath::rules {

using config::BossShuXingCfg;
using config::BossZhanShuCfg;
using config::Bundle;

namespace {

constexpr std::int64_t kKeysPerTacticLine = 10000;
constexpr std::int64_t kLargestKey = std::numeric_limits<std::int64_t>::max();

bool bandHolds(config::RankRange band, std::int64_t rank) { return rank >= band.first && rank <= band.last; }

bool bandHolds(config::DamageBand band, std::int64_t share) {
  return share >= band.low && (share < band.high || (share == band.high && share == kTenThousand));
}

/// Where the bands and their rewards are numbered columns of one row.
template <class Band>
const Bundle* rewardOfBand(const config::Family<Band>& bands, const config::Family<Bundle>& rewards,
                           std::int64_t value) {
  for (const auto& [number, band] : bands) {
    if (bandHolds(band, value)) return rewards.find(number);
  }
  return nullptr;
}

/// Where each band is a row.
template <class Row, class Band>
const Bundle* rewardOfBand(const config::Table<Row>& rows, Band Row::*band, std::int64_t value) {
  for (const Row& row : rows) {
    if (bandHolds(row.*band, value)) return &row.reward;
  }
  return nullptr;
}

}  // namespace

std::optional<std::int64_t> bossDamageShare(const BossShuXingCfg& boss, std::int64_t damage) {
  if (damage < 0 || boss.Allblood <= 0) return std::nullopt;
  return shareRoundedDown(std::min(damage, boss.Allblood), kTenThousand, boss.Allblood);
}

const Bundle* bossDamageReward(const BossShuXingCfg& boss, std::int64_t share) {
  return rewardOfBand(boss.blood_N(), boss.bloodreward_N(), share);
}

const Bundle* bossDamageReward(const config::Table<config::BloodRewardCfg>& bands, std::int64_t share) {
  return rewardOfBand(bands, &config::BloodRewardCfg::around, share);
}

const Bundle* bossRankReward(const BossShuXingCfg& boss, std::int64_t rank) {
  return rewardOfBand(boss.rank_N(), boss.reward_N(), rank);
}

const Bundle* bossRankReward(const config::Table<config::BossRankRewardCfg>& bands, std::int64_t rank) {
  return rewardOfBand(bands, &config::BossRankRewardCfg::rank, rank);
}

const Bundle* bossTeamReward(const BossShuXingCfg& boss, std::int64_t rank) {
  return rewardOfBand(boss.teamrank_N(), boss.teamreward_N(), rank);
}

std::optional<std::int64_t> nextBossSpeedUpPrice(const config::Table<config::BossSpeedCostCfg>& prices, BossKind boss,
                                                 std::int64_t made) {
  const config::BossSpeedCostCfg* next = made < 0 || made == kLargestKey ? nullptr : prices.find(made + 1);
  if (next == nullptr) return std::nullopt;
  return boss == BossKind::Super ? next->SuperBossjinbicost : next->jinbicost;
}

const BossZhanShuCfg* bossTactic(const config::Table<BossZhanShuCfg>& tactics, std::int64_t line, std::int64_t level) {
  if (line < 1 || line >= kLargestKey / kKeysPerTacticLine || level < 1 || level >= kKeysPerTacticLine) return nullptr;
  return tactics.find(line * kKeysPerTacticLine + level);
}

const BossZhanShuCfg* nextBossTactic(const config::Table<BossZhanShuCfg>& tactics, std::int64_t line,
                                     std::int64_t level) {
  return level < kKeysPerTacticLine ? bossTactic(tactics, line, level + 1) : nullptr;
}

std::optional<config::AttrPair> bossTacticBonus(const config::Table<BossZhanShuCfg>& tactics, std::int64_t line,
                                                std::int64_t level) {
  const BossZhanShuCfg* tactic = bossTactic(tactics, line, level);
  if (tactic == nullptr) return std::nullopt;
  return tactic->topshuxing;
}

}  // namespace korvath::rules
