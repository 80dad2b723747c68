/*
 * Checks item drops, which take two rolls: the first decides whether anything drops, the second
 * picks a prize from the pool by weight. Rows of different layouts are turned into a Drop for a
 * given source, or into none where the row has no drop for it. The tests then roll at the edges of
 * the chance and of the pool's total.
 */
#include "korvath/rules/activity/Drops.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

// A drop that rolls nothing becomes an empty bundle, but a missing Drop makes value() throw and
// fails the test, so the two are not confused.
Bundle dropped(const std::optional<Drop>& drop, std::int64_t chanceRoll, std::int64_t poolRoll) {
  return rollDrop(drop.value(), chanceRoll, poolRoll).value_or(Prize{}).reward;
}

TEST(Drops, AHitPicksAgainstThePoolsOwnTotal) {
  // The chance is 7000, so roll 6999 hits and 7000 misses. The pool's weights add up to 9999, not
  // 10000, so its last valid roll is 9998 and 9999 picks nothing.
  const auto drop = dropOf(shipped<Act_12067Cfg>(1), DropSource::Gathering);
  EXPECT_EQ(dropped(drop, 6999, 0), (Bundle{{24700007, 1}}));
  EXPECT_EQ(dropped(drop, 0, 9998), (Bundle{{24700011, 1}}));
  EXPECT_EQ(dropped(drop, 7000, 0), Bundle{});
  EXPECT_EQ(dropped(drop, 0, 9999), Bundle{});
}

TEST(Drops, AFestivalMaterialComesFromEverySource) {
  for (const DropSource source : {DropSource::CampaignStage, DropSource::Gathering, DropSource::Pirate}) {
    const auto drop = dropOf(shipped<Act_12049Cfg>(2), source);
    EXPECT_EQ(dropped(drop, 4999, 0), (Bundle{{24700007, 1}}));
    EXPECT_EQ(dropped(drop, 0, 9700), (Bundle{{24700011, 1}}));
    EXPECT_EQ(dropped(drop, 5000, 0), Bundle{});
  }
}

TEST(Drops, EachSourceHasItsOwnChanceOrNone) {
  // Three different values show which field belongs to which source; a mix-up would return the
  // wrong number.
  const Act_12070Cfg row{.gqgailv = 1, .kdgailv = 2, .hdgailv = 3};
  EXPECT_EQ(dropOf(row, DropSource::CampaignStage).value().chance, 1);
  EXPECT_EQ(dropOf(row, DropSource::Gathering).value().chance, 2);
  EXPECT_EQ(dropOf(row, DropSource::Pirate).value().chance, 3);
  EXPECT_EQ(dropOf(shipped<Act_12184Cfg>(1), DropSource::Pirate).value().chance, 8000);
  // A source without a chance gives no Drop at all, rather than one with chance 0.
  EXPECT_EQ(dropOf(shipped<Act_12184Cfg>(1), DropSource::Gathering), std::nullopt);
}

TEST(Drops, AStageDropsTheItemOfItsRow) {
  const auto& table = shipped<Act_12014Cfg>();
  // Chance roll 9999 still hits, so a stage's drop is not held to a lower chance as the others
  // are.
  EXPECT_EQ(dropped(dropOfStage(table, 50013), 9999, 0), (Bundle{{24000059, 1}}));
  EXPECT_EQ(dropped(dropOfStage(table, 50055), 0, 0), (Bundle{{24000060, 1}}));
  EXPECT_EQ(dropOfStage(table, 50014), std::nullopt);
  EXPECT_EQ(dropOfStage(table, 24000070), std::nullopt);  // stands in the same column of an experience row
}

TEST(Drops, AnItemsShareOfAPoolIsAgainstThatPoolsTotal) {
  // The auto return type copies the pool, which has to outlive the temporary Drop it is taken
  // from.
  const auto poolOf = [](const auto& row, DropSource source) { return dropOf(row, source).value().pool; };
  EXPECT_EQ(itemChance(poolOf(shipped<Act_12065Cfg>(1), DropSource::Gathering), 24700036), (Chance{2000, 10000}));
  EXPECT_EQ(itemChance(poolOf(shipped<Act_12065Cfg>(2), DropSource::Gathering), 24700036), std::nullopt);
  // The total stays the pool's own: 3333 of 9999 is not rescaled to a base of 10000.
  EXPECT_EQ(itemChance(poolOf(shipped<Act_12070Cfg>(1), DropSource::Pirate), 24700052), (Chance{3333, 9999}));
  EXPECT_EQ(itemChance(poolOf(shipped<Act_12095Cfg>(2), DropSource::Pirate), 24700103), (Chance{5000, 10000}));
  EXPECT_EQ(dropOf(shipped<Act_12065Cfg>(1), DropSource::Pirate), std::nullopt);
}

}  // namespace
}  // namespace korvath::rules
