/*
 * Tests the campaign rules: battle ids, the chain of chapters, battle positions on the map, stars
 * with their milestones, and drops. Input that breaks a rule gives std::nullopt instead of a
 * partial or corrected answer.
 */
#include "korvath/rules/Campaign.h"

#include <gmock/gmock.h>

#include <string>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using config::Bundle;
using config::ZhangJieCfg;
using config::ZhanYiCfg;
using testing::ElementsAre;

TEST(Campaign, ABattleIdSpellsItsChapterAndPlace) {
  // The hundreds of an id are the chapter plus 12, and the last two digits are the place: 1512
  // gives 15 - 12 = 3 and 12.
  EXPECT_EQ(placeOfBattle(1512), (BattlePlace{3, 12}));
  EXPECT_EQ(placeOfBattle(2212), (BattlePlace{10, 12}));
  EXPECT_EQ(battleIdOf({1, 1}), 1301);
  // 1299 would be chapter 0 and 1400 place 0, so neither names a battle.
  for (const std::int64_t id : {-1301, 0, 1299, 1400}) EXPECT_EQ(placeOfBattle(id), std::nullopt) << id;
  // Place 100 does not fit in two digits: in chapter 1 it would spell 1400.
  for (const BattlePlace battle : {BattlePlace{0, 1}, {1, 0}, {1, 100}}) EXPECT_EQ(battleIdOf(battle), std::nullopt);
}

TEST(Campaign, TheChainEndsAtALinkThatIsMissingOrLeadsBack) {
  EXPECT_THAT(keysOf(chapterChain(shipped<ZhangJieCfg>())), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

  // Chapter 4 is linked first to 77, which has no row, and then back to 2, which the chain has
  // already passed. Both must end the chain after 4, or the second would go round forever.
  for (const std::string link : {"77", "2"}) {
    const config::Tables relinked = shippedTablesWith(R"("houzhi_id": 5)", R"("houzhi_id": )" + link);
    EXPECT_THAT(keysOf(chapterChain(relinked.get<ZhangJieCfg>())), ElementsAre(1, 2, 3, 4)) << link;
  }
}

TEST(Campaign, BattlesStandAtTheirPositions) {
  // A copy, because the positions are cut short below.
  ZhangJieCfg chapter = shipped<ZhangJieCfg>(3);
  EXPECT_EQ(battlesOnMap(chapter).back(), (BattleOnMap{1515, {1860, 75}}));
  // With two positions left only the first two battles are placed, and the others are left out.
  chapter.zhanyi_pos.resize(2);
  EXPECT_THAT(battlesOnMap(chapter), ElementsAre(BattleOnMap{1501, {198, 338}}, BattleOnMap{1502, {514, 527}}));
}

TEST(Campaign, StarsAddUpToMilestones) {
  const auto& chapter = shipped<ZhangJieCfg>(1);
  // The list may be shorter than the chapter, as it is for a player part of the way through.
  EXPECT_EQ(starTotal(chapter, {3, 0, 2}), 5);
  EXPECT_EQ(starTotal(chapter, std::vector<std::int64_t>(12, 3)), 36);
  // Chapter 1 has 12 battles of up to 3 stars, so 13 entries, a 4 and a -1 are each refused.
  for (const std::vector<std::int64_t>& stars : {std::vector<std::int64_t>(13, 1), {4}, {3, -1}}) {
    EXPECT_EQ(starTotal(chapter, stars), std::nullopt) << stars.back();
  }

  EXPECT_THAT(starMilestonesReached(chapter, 11), ElementsAre());
  EXPECT_THAT(starMilestonesReached(chapter, 24), ElementsAre(1, 2));
  EXPECT_THAT(starMilestonesReached(shipped<ZhangJieCfg>(3), 45), ElementsAre(1, 2, 3));
}

TEST(Campaign, EachDropIsRolledOnItsOwn) {
  const auto& battle = shipped<ZhanYiCfg>(1301);
  EXPECT_EQ(battleDropChance(battle, battle.jiangli[1]), (Chance{2500, 10000}));

  // Rolls pair with drops in order, one for each. The second drop has 2500 chances in 10000, so
  // 2499 wins it and 2500 misses. A missing roll, or one outside 0 to 9999, refuses the whole
  // grant, even the drops whose own rolls were good.
  const struct {
    std::vector<std::int64_t> rolls;
    std::optional<Bundle> granted;
  } cases[] = {
      {{9999, 2499}, Bundle{{20000007, 350}, {24000001, 1}}},
      {{0, 2500}, Bundle{{20000007, 350}}},
      {{0}, std::nullopt},
      {{10000, 0}, std::nullopt},
      {{0, -1}, std::nullopt},
  };
  for (const auto& [rolls, granted] : cases) {
    EXPECT_EQ(battleDropsGranted(battle, battle.jiangli, rolls), granted) << testing::PrintToString(rolls);
  }
}

TEST(Campaign, ChancesOfAnUnknownKindAreNotGuessed) {
  ZhanYiCfg battle = shipped<ZhanYiCfg>(1301);
  battle.gailvleixing = 1;
  EXPECT_EQ(battleDropChance(battle, battle.jiangli[0]), std::nullopt);
  // Rolls of 0 are the luckiest there are, yet the result is no bundle at all and not an empty
  // one.
  EXPECT_EQ(battleDropsGranted(battle, battle.jiangli, {0, 0}), std::nullopt);
}

}  // namespace
}  // namespace korvath::rules
