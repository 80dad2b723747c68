/*
 * Checks two festival lookups: blessings found by set and number, and lanterns, which drop like
 * other items and then lead to one prize pool when solved and another when failed.
 */
#include "korvath/rules/activity/Festivals.h"

#include <gmock/gmock.h>

#include "korvath/rules/Weights.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

TEST(Festivals, BlessingsAreNamedBySetAndNumber) {
  const auto& blessings = shipped<Act_12121_QianCfg>();
  EXPECT_THAT(keysOf(blessingSet(blessings, 1)), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  // Sets hold eight blessings, so number 3 of set 2 is key 8 + 3 = 11. The pointer must lead to
  // the table's own row, not to a copy.
  EXPECT_EQ(findBlessing(blessings, 2, 3), &blessings.at(11));
  EXPECT_EQ(findBlessing(blessings, 1, 9), nullptr);
}

TEST(Festivals, ADroppedLanternHasPointsAndAPoolForEachOutcome) {
  const auto& festival = shipped<Act_12141Cfg>(1);
  EXPECT_EQ(rollDrop(lanternDrop(festival, 2).value(), 6999, 7000).value().reward, (Bundle{{24700200, 1}}));
  EXPECT_EQ(lanternDrop(festival, 3), std::nullopt);

  const Lantern second = lanternOf(festival, 24700200).value();
  EXPECT_EQ(second.points, 20);
  EXPECT_EQ(itemChance(second.solved, 24000001), (Chance{9000, 10000}));
  // The failed pool has its own total of 1000, which this item fills, so it is certain there.
  EXPECT_EQ(itemChance(second.failed, 24000001), (Chance{1000, 1000}));
  EXPECT_EQ(lanternOf(festival, 24700199).value().solved, asPrizes({{24000001, 2, 1000}}));
  EXPECT_FALSE(lanternOf(festival, 24000001));
}

}  // namespace
}  // namespace korvath::rules
