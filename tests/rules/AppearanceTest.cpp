/*
 * Tests which avatars a player of each sex gets for free, and whether a player's standing meets
 * the gates of an avatar or a fashion. Free avatars are picked from a whole table, while the gate
 * checks take one row and the player's values.
 */
#include "korvath/rules/Appearance.h"

#include <gmock/gmock.h>

#include <string>

#include "support/ShippedTables.h"
#include "support/TablesFrom.h"

namespace korvath::rules {
namespace {

using config::FashionPropCfg;
using config::TouXiangCfg;
using testing::ElementsAre;

TEST(Appearance, EachSexHasFourFreeAvatars) {
  EXPECT_THAT(keysOf(freeAvatars(shipped<TouXiangCfg>(), 1)), ElementsAre(1002, 1005, 1007, 1008));
  EXPECT_THAT(keysOf(freeAvatars(shipped<TouXiangCfg>(), 2)), ElementsAre(1001, 1003, 1004, 1006));
}

TEST(Appearance, APriceOrAGateMakesAnAvatarUnfree) {
  // The rows share this tail, which also closes their brace, and differ only in price and VIP
  // level. Row 1 has a price and row 2 asks for VIP 1, so row 3 alone is free.
  const std::string rest = R"("zhengfu": 0, "kind": 1, "type": 1, "picture_id": 1, "lv_guanzhi": 0, "chenghaoID": 0,
      "sex": 1, "name": "", "name_hw": 0, "timeLimit": 0, "rankl_type": 0, "ranking": 0, "huode_from": "",
      "huode_from_hw": 0, "jt_position": 0, "head_text": "", "head_text_hw": 0})";
  const std::string json = R"({"1": {"cost_jinbi": 5, "lv_vip": 0,)" + rest +
                           R"(, "2": {"cost_jinbi": 0, "lv_vip": 1,)" + rest +
                           R"(, "3": {"cost_jinbi": 0, "lv_vip": 0,)" + rest + "}";
  const config::Tables tables = tablesFrom({{"TouXiangCfg", json}});
  EXPECT_THAT(keysOf(freeAvatars(tables.get<TouXiangCfg>(), 1)), ElementsAre(3));
}

TEST(Appearance, AnAvatarAsksForEveryGateThatIsSet) {
  // The places map a ranking to the player's place in it: tenth in ranking 1, and 0 in ranking 2
  // for no place yet. Ranking 3 has no entry at all.
  const PlayerStanding player{
      .vipLevel = 3, .officeLevel = 2, .corpsPosition = 2, .titles = {7, 9}, .places = {{1, 10}, {2, 0}}};
  // A field left at zero is a gate that is not set, so the empty row is open to this player.
  // Levels are minimums, but position 2 does not pass a gate of 1. Places count downwards: 10
  // meets a limit of 10 or 50 and fails 9. Place 0 must not pass as better than 10.
  const struct {
    const char* gate;
    TouXiangCfg avatar;
    bool open;
  } cases[] = {
      {"none", {}, true},
      {"all, just met",
       {.lv_vip = 3, .lv_guanzhi = 2, .chenghaoID = 9, .rankl_type = 1, .ranking = 10, .jt_position = 2},
       true},
      {"outdone", {.lv_vip = 1, .lv_guanzhi = 1, .rankl_type = 1, .ranking = 50}, true},
      {"VIP level", {.lv_vip = 4}, false},
      {"office", {.lv_guanzhi = 3}, false},
      {"title", {.chenghaoID = 8}, false},
      {"another position", {.jt_position = 1}, false},
      {"a better place", {.rankl_type = 1, .ranking = 9}, false},
      {"no place yet", {.rankl_type = 2, .ranking = 10}, false},
      {"another ranking", {.rankl_type = 3, .ranking = 10}, false},
  };
  for (const auto& [gate, avatar, open] : cases) EXPECT_EQ(meetsGates(avatar, player), open) << gate;
}

TEST(Appearance, AFashionMayAskForARank) {
  // Fashion 1001 accepts rank 0, so it asks for none. Fashion 1003 opens at exactly 4.
  EXPECT_TRUE(meetsRankGate(shipped<FashionPropCfg>(1001), 0));
  EXPECT_FALSE(meetsRankGate(shipped<FashionPropCfg>(1003), 3));
  EXPECT_TRUE(meetsRankGate(shipped<FashionPropCfg>(1003), 4));
}

}  // namespace
}  // namespace korvath::rules
