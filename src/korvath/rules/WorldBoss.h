#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/Table.h"
#include "korvath/config/rows/WorldBoss.h"

// What fighting the world boss earns, and what its speed-ups and tactics cost.

namespace korvath::rules {

/// Damage in ten-thousandths of the boss's hit points, rounded down and at most 10000. None for negative damage, or
/// a boss without hit points.
std::optional<std::int64_t> bossDamageShare(const config::BossShuXingCfg& boss, std::int64_t damage);

/// The reward of the band that holds a share, or null. A bound between two bands belongs to the higher one, and
/// 10000 to the last.
const config::Bundle* bossDamageReward(const config::BossShuXingCfg& boss, std::int64_t share);
const config::Bundle* bossDamageReward(const config::Table<config::BloodRewardCfg>& bands, std::int64_t share);

/// The reward of a player's damage rank, counted from 1; null outside every band.
const config::Bundle* bossRankReward(const config::BossShuXingCfg& boss, std::int64_t rank);
const config::Bundle* bossRankReward(const config::Table<config::BossRankRewardCfg>& bands, std::int64_t rank);

/// The same for a team's rank.
const config::Bundle* bossTeamReward(const config::BossShuXingCfg& boss, std::int64_t rank);

enum class BossKind { World, Super };

/// Gold for the speed-up after `made` of them; none beyond the table, or for a negative number.
std::optional<std::int64_t> nextBossSpeedUpPrice(const config::Table<config::BossSpeedCostCfg>& prices, BossKind boss,
                                                 std::int64_t made);

/// The row of a tactic line at a level from 1, or null.
const config::BossZhanShuCfg* bossTactic(const config::Table<config::BossZhanShuCfg>& tactics, std::int64_t line,
                                         std::int64_t level);

/// The row that a line at `level` (0 at first) is upgraded to, whose `chenggong` and `rescost` are the chance and the
/// price of the attempt; null at the top level.
const config::BossZhanShuCfg* nextBossTactic(const config::Table<config::BossZhanShuCfg>& tactics, std::int64_t line,
                                             std::int64_t level);

/// The whole bonus of a line at a level; none at level 0.
std::optional<config::AttrPair> bossTacticBonus(const config::Table<config::BossZhanShuCfg>& tactics, std::int64_t line,
                                                std::int64_t level);

}  // namespace korvath::rules
