/*
 * Checks that the shipped achievement tables agree with one another: series with achievements,
 * scores with stages, and stage buttons with their labels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "korvath/rules/Achievements.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using config::AchieveShowCfg;

TEST(AchievementReferences, TheSeriesListEveryAchievementByRisingTarget) {
  std::vector<std::int64_t> listed;
  for (const auto& series : shipped<config::AchieveTypeCfg>()) {
    // Starting from 0 makes the first target of a series positive, and each later one must be
    // greater than the one before.
    std::int64_t target = 0;
    for (const std::int64_t id : series.relateid) {
      EXPECT_EQ(seriesOfAchievement(id), series.key);
      EXPECT_GT(shipped<AchieveShowCfg>(id).jindu, target) << id;
      target = shipped<AchieveShowCfg>(id).jindu;
      listed.push_back(id);
    }
  }
  // The keys are compared in order, so an achievement that is missing, listed twice or out of
  // place fails here.
  EXPECT_EQ(listed, shipped<AchieveShowCfg>().keys());
}

TEST(AchievementReferences, ThereArePointsEnoughForEveryStage) {
  std::int64_t points = 0;
  for (const auto& achievement : shipped<AchieveShowCfg>()) points += achievement.score;
  const auto& stages = shipped<config::AchieveStageCfg>();
  // Even a player with every achievement has only this sum, so a stage above it could never be
  // reached.
  EXPECT_EQ(keysOf(achievementStagesReached(stages, points)), stages.keys());
}

TEST(AchievementReferences, EveryStageButtonHasALabel) {
  const auto& labels = shippedTables().load("res/abroad/config/UIdescCfg");
  for (const auto& stage : shipped<config::AchieveStageCfg>()) EXPECT_TRUE(labels.contains(stage.btnnum)) << stage.key;
}

}  // namespace
}  // namespace korvath::rules
