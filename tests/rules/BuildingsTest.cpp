/*
 * Tests building upgrades and the events tied to building levels. An upgrade is read from the
 * table of its building and then checked against the level of the command centre.
 */
#include "korvath/rules/Buildings.h"

#include <gmock/gmock.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using config::BaoSKCshengjiCfg;
using config::BGCshengjiCfg;

TEST(Buildings, AnUpgradeIsReadFromTheLevelItLeadsTo) {
  EXPECT_EQ(upgradeTo(shipped<BGCshengjiCfg>(), 2), (BuildingUpgrade{2, 178, {129, 108, 65}, {103, 86, 52}}));
  EXPECT_EQ(upgradeTo(shipped<BaoSKCshengjiCfg>(), 1), (BuildingUpgrade{1, 2, {40, 60, 40}, {32, 48, 32}}));
  // Level 0 is where a building starts, so no upgrade leads to it.
  for (const std::int64_t level : {-1, 0, 1000}) {
    EXPECT_EQ(upgradeTo(shipped<BGCshengjiCfg>(), level), std::nullopt) << level;
  }
}

TEST(Buildings, AnUpgradeWaitsForTheCommandCentre) {
  const auto upgrade = upgradeTo(shipped<BGCshengjiCfg>(), 6).value();
  // The upgrade to level 6 needs the command centre at 6 already.
  EXPECT_FALSE(isUpgradeOpen(upgrade, 5));
  EXPECT_TRUE(isUpgradeOpen(upgrade, 6));
}

TEST(Buildings, EventsFollowTheLevelsAndNotTheKeys) {
  const auto& events = shipped<config::BuildSpecialLvCfg>();
  // Key 66 stands between 20 and 21, so sorting by key would fail here.
  EXPECT_THAT(keysOf(buildingLevelEvents(events, 12)), testing::ElementsAre(16, 17, 18, 19, 20, 66, 21, 22, 23));
  EXPECT_TRUE(buildingLevelEvents(events, 1).empty());
}

}  // namespace
}  // namespace korvath::rules
