/*
 * Checks the lookup by set and by number within the set. Set 1 holds rows 1 to 8, so number 3 of
 * set 2 is row 11, and number 9 of set 1 is null instead of running on into set 2.
 */
#include "korvath/rules/activity/Blessings.h"

#include <gmock/gmock.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

TEST(Blessings, AreNamedBySetAndNumber) {
  const auto& blessings = shipped<config::Act_12121_QianCfg>();
  EXPECT_THAT(keysOf(blessingSet(blessings, 1)), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(blessing(blessings, 2, 3), &blessings.at(11));
  EXPECT_EQ(blessing(blessings, 1, 9), nullptr);
}

}  // namespace
}  // namespace korvath::rules
