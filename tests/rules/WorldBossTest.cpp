/*
 * Checks the world boss rules: damage shares and their rewards, rank rewards, the price of
 * speed-ups, and the tactics. Reward lookups come in two forms, one reading the row of a boss
 * level and one a table that serves any level, and the tests run both on the same inputs. Rewards
 * and tactics are returned as pointers into the tables, with null for none.
 */
#include "korvath/rules/WorldBoss.h"

#include <gtest/gtest.h>

#include "korvath/rules/Bundles.h"
#include "support/Numbers.h"
#include "support/ShippedTables.h"
#include "support/TablesFrom.h"

namespace korvath::rules {
namespace {

using config::BossShuXingCfg;

/// The count of item 24000009, which every personal reward holds; 0 for no reward.
std::int64_t tokensOf(const config::Bundle* reward) { return reward ? countOf(*reward, 24000009) : 0; }

TEST(WorldBoss, TheDamageShareRoundsDownAndStopsAtTheWholeBoss) {
  BossShuXingCfg boss = shipped<BossShuXingCfg>(1);
  // Shares are in ten-thousandths, so 10000 is the whole boss. One point of damage separates 9
  // from 10 here because the fraction is cut off, not rounded.
  EXPECT_EQ(bossDamageShare(boss, 237775), 9);
  EXPECT_EQ(bossDamageShare(boss, 237776), 10);
  EXPECT_EQ(bossDamageShare(boss, kHuge), 10000);
  EXPECT_EQ(bossDamageShare(boss, -1), std::nullopt);
  // With no health to divide by there is no share, even for valid damage.
  boss.Allblood = 0;
  EXPECT_EQ(bossDamageShare(boss, 1), std::nullopt);
}

TEST(WorldBoss, ASharedBoundBelongsToTheHigherBand) {
  // Share 10 ends one band and begins the next, and takes the better reward, 24 instead of 12.
  // Past 10000 no band matches, so a share must be capped before the lookup.
  const struct {
    std::int64_t share, atLevel2, atAnyLevel;
  } cases[] = {
      {-1, 0, 0}, {0, 12, 10}, {9, 12, 10}, {10, 24, 20}, {35, 36, 30}, {40, 36, 35}, {10000, 84, 75}, {10001, 0, 0},
  };
  for (const auto& [share, atLevel2, atAnyLevel] : cases) {
    EXPECT_EQ(tokensOf(bossDamageReward(shipped<BossShuXingCfg>(2), share)), atLevel2) << share;
    EXPECT_EQ(tokensOf(bossDamageReward(shipped<config::BloodRewardCfg>(), share)), atAnyLevel) << share;
  }
}

TEST(WorldBoss, RankBandsIncludeBothEnds) {
  const auto& boss = shipped<BossShuXingCfg>(1);
  const struct {
    std::int64_t rank, atLevel1, atAnyLevel;
  } cases[] = {{0, 0, 0}, {1, 600, 500}, {4, 180, 150}, {5, 180, 150}, {500, 48, 40}, {501, 0, 0}};
  for (const auto& [rank, atLevel1, atAnyLevel] : cases) {
    EXPECT_EQ(tokensOf(bossRankReward(boss, rank)), atLevel1) << rank;
    EXPECT_EQ(tokensOf(bossRankReward(shipped<config::BossRankRewardCfg>(), rank)), atAnyLevel) << rank;
  }
  // Comparing addresses proves that the fifth team reward itself is returned, not merely an equal
  // bundle.
  EXPECT_EQ(bossTeamReward(boss, 10), &boss.teamreward_5);
  EXPECT_EQ(bossTeamReward(boss, 11), nullptr);
}

TEST(WorldBoss, SpeedUpsGrowDearerAndRunOut) {
  // The number is of speed-ups already made, and the price is that of the next: after 18 the 19th
  // still costs 28, after 19 the 20th costs 48. After 100 none is left.
  const struct {
    std::int64_t made;
    std::optional<std::int64_t> price;
  } cases[] = {{-1, {}}, {0, 28}, {18, 28}, {19, 48}, {59, 68}, {60, 98}, {99, 98}, {100, {}}, {kHuge, {}}};
  for (const auto& [made, price] : cases) {
    for (const BossKind boss : {BossKind::World, BossKind::Super}) {
      EXPECT_EQ(nextBossSpeedUpPrice(shipped<config::BossSpeedCostCfg>(), boss, made), price) << made;
    }
  }
}

TEST(WorldBoss, EachBossHasItsOwnSpeedUpPrices) {
  // The shipped prices tested above are the same for both bosses, so they would not reveal a
  // mix-up of the two columns; this table sets them apart.
  const config::Tables tables =
      tablesFrom({{"BossSpeedCostCfg", R"({"1": {"jinbicost": 28, "SuperBossjinbicost": 56}})"}});
  EXPECT_EQ(nextBossSpeedUpPrice(tables.get<config::BossSpeedCostCfg>(), BossKind::World, 0), 28);
  EXPECT_EQ(nextBossSpeedUpPrice(tables.get<config::BossSpeedCostCfg>(), BossKind::Super, 0), 56);
}

TEST(WorldBoss, ATacticRisesOneLevelAtATime) {
  const auto& tactics = shipped<config::BossZhanShuCfg>();
  EXPECT_EQ(nextBossTactic(tactics, 1, 0), &tactics.at(10001));
  EXPECT_EQ(nextBossTactic(tactics, 3, 9), &tactics.at(30010));
  for (const std::int64_t level : {-10000, -1, 10, 10000}) {
    EXPECT_EQ(nextBossTactic(tactics, 2, level), nullptr) << level;
  }

  EXPECT_EQ(nextBossTactic(tactics, 2, kHuge), nullptr);
  EXPECT_EQ(bossTacticBonus(tactics, 2, 10), (config::AttrPair{65, 5000}));
  // Level 0 means the tactic is not learnt yet, so it has a next level but no bonus.
  EXPECT_EQ(bossTacticBonus(tactics, 2, 0), std::nullopt);
  // The huge lines must be refused before they are multiplied into a key.
  for (const std::int64_t line : {-kHuge, std::int64_t{4}, kHuge}) {
    EXPECT_EQ(bossTactic(tactics, line, 1), nullptr) << line;
  }
}

}  // namespace
}  // namespace korvath::rules
