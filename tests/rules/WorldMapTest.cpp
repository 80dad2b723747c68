/*
 * Checks the map rules: what stands in a cell, what strongholds give, which tower owns a cell, and
 * where and when pirates spawn. Many cases sit on an edge, since areas touch and the rules must
 * settle who owns the shared cells. Lookups that find nothing give null, an empty optional or an
 * empty list.
 */
#include "korvath/rules/WorldMap.h"

#include <gmock/gmock.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using config::AttrPair;
using config::JunTuanLingDiCfg;
using config::ZhanLingShiJianCfg;
using config::ZuDuiHaiDaoCfg;
using testing::ElementsAre;
using testing::Pointee;

TEST(WorldMap, EachLayerHasItsOwnCells) {
  const auto& layers = shipped<config::ZuoBiaoCfg>();
  EXPECT_EQ(objectInCell(layers, 1, {41, 27}), 900012);
  EXPECT_EQ(objectInCell(layers, 2, {131, 72}), 500221);
  EXPECT_EQ(objectInCell(layers, 2, {41, 27}), std::nullopt);
  EXPECT_EQ(objectInCell(layers, 3, {41, 27}), std::nullopt);
  // Packed without a check, {40, 1027} would be 40 * 1000 + 1027 = 41027, the number of {41, 27},
  // and would wrongly find its object.
  EXPECT_EQ(objectInCell(layers, 1, {40, 1027}), std::nullopt);
}

TEST(WorldMap, AStrongholdsBonusDependsOnEntryAndContest) {
  const auto& westLine = shipped<ZhanLingShiJianCfg>(3);
  EXPECT_THAT(strongholdBonus(westLine, CityContest::CrossServer, 6), Pointee(ElementsAre(AttrPair{71, 300})));
  // A bonus of {0, 0} is still an entry of the row and comes back as a pointer; null is kept for
  // entries that do not exist.
  EXPECT_THAT(strongholdBonus(westLine, CityContest::SameServer, 7), Pointee(ElementsAre(AttrPair{0, 0})));
  EXPECT_THAT(strongholdBonus(westLine, CityContest::SameServer, 12), Pointee(ElementsAre(AttrPair{71, 2000})));
  // Entries count from one, and each contest has its own list: number 7 exists for SameServer but
  // not for CrossServer.
  EXPECT_EQ(strongholdBonus(westLine, CityContest::CrossServer, 7), nullptr);
  EXPECT_EQ(strongholdBonus(westLine, CityContest::SameServer, 0), nullptr);
  EXPECT_EQ(strongholdBonus(shipped<ZhanLingShiJianCfg>(1), CityContest::SameServer, 1), nullptr);
}

TEST(WorldMap, StrongholdsTakeTimeAndSpeedUpTheMainCity) {
  const auto& strongholds = shipped<ZhanLingShiJianCfg>();
  EXPECT_EQ(occupationTime(strongholds.at(1), CityContest::CrossServer), 3600);
  EXPECT_EQ(occupationTime(strongholds.at(10), CityContest::SameServer), 1200);
  // The same stronghold can be open to one contest and not to the other, so a missing time is no
  // time, not zero.
  EXPECT_EQ(occupationTime(strongholds.at(10), CityContest::CrossServer), std::nullopt);
  EXPECT_EQ(mainCitySpeedUp(strongholds, {2, 5, 7, 10}), 80);
}

TEST(WorldMap, ASharedEdgeBelongsToTheTowerWhoseAreaBeginsThere) {
  const auto& towers = shipped<JunTuanLingDiCfg>();
  EXPECT_THAT(keysOf(controlTowers(towers)), ElementsAre(800001, 800002, 800003, 800004, 800005, 800006));
  // The area of 800001 includes its far edge, so this cell lies in two areas; towerOfCell below
  // has to choose, and gives it to 800002, whose area begins there.
  EXPECT_TRUE(isInTowerArea(towers.at(800001), {105, 75}));

  const struct {
    config::Point cell;
    std::int64_t tower;
  } cases[] = {
      {{45, 45}, 800001}, {{104, 75}, 800001}, {{105, 75}, 800002}, {{105, 105}, 800002}, {{405, 105}, 800006},
      {{44, 75}, 0},      {{406, 75}, 0},      {{75, 44}, 0},       {{75, 106}, 0},
  };
  for (const auto& [cell, tower] : cases) {
    const JunTuanLingDiCfg* found = towerOfCell(towers, cell);
    EXPECT_EQ(found ? found->key : 0, tower) << cell.x << ", " << cell.y;
  }
}

TEST(WorldMap, PirateBandsAreFoundByKindLevelAndTime) {
  const auto bands = [](const PirateSpawnFilter& filter) {
    return keysOf(pirateSpawnBands(shipped<ZuDuiHaiDaoCfg>(), filter));
  };
  // A filter field left unset does not restrict the result, and those that are set must all match.
  EXPECT_THAT(bands({.level = 48}), ElementsAre(3, 8, 11));
  EXPECT_THAT(bands({.kind = 1, .level = 40}), ElementsAre(3, 8));
  // The filter takes a time as hour and minute, 1800 for six in the evening. Band 8 is of kind 1,
  // whose rows give a bare hour, so both forms must be brought to one before comparing.
  EXPECT_THAT(bands({.time = 1800}), ElementsAre(6, 7, 8, 9, 10));
  EXPECT_THAT(bands({.time = 1905}), ElementsAre(11));
  EXPECT_THAT(bands({.time = 12}), ElementsAre());
  EXPECT_THAT(bands({.level = 29}), ElementsAre());
}

TEST(WorldMap, ASpawnTimeMustBeATimeOfDayInItsKind) {
  // Kind 1 holds an hour from 0 to 23, so 1905 and 24 fail. Kind 2 holds hour and minute, so 1960
  // fails on its 60 minutes. Kind 3 is unknown.
  const struct { std::int64_t kind, time; } cases[] = {{1, 1905}, {1, 24}, {1, -1}, {2, 1960}, {3, 12}};
  for (const auto& [kind, time] : cases) {
    EXPECT_EQ(pirateSpawnTime({.leixing = kind, .shijian = time}), std::nullopt) << kind << ": " << time;
  }
}

TEST(WorldMap, PiratesSpawnBetweenTheTwoBoundaries) {
  const struct {
    std::int64_t band;
    config::Point cell;
    bool inside;
  } cases[] = {
      {1, {120, 120}, true},  {1, {199, 360}, true}, {1, {119, 150}, false}, {1, {200, 200}, false},
      {1, {360, 360}, false}, {3, {360, 360}, true}, {11, {210, 235}, true}, {11, {235, 210}, false},
  };
  for (const auto& [band, cell, inside] : cases) {
    EXPECT_EQ(isInSpawnArea(shipped<ZuDuiHaiDaoCfg>(band), cell), inside) << band << ": " << cell.x << ", " << cell.y;
  }
}

}  // namespace
}  // namespace korvath::rules
