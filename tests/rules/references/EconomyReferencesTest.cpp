/*
 * Checks the shipped economy tables against each other: black market pools and goods, VIP levels,
 * buffs, and the prices that weapons share with the constants. Most lookups go through typed rows,
 * while ids of other table families are looked up by table name. Each test reads the tables afresh
 * and leaves nothing behind for the next.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "korvath/config/rows/Appearance.h"
#include "korvath/config/rows/BlackMarket.h"
#include "korvath/config/rows/Buffs.h"
#include "korvath/config/rows/Constants.h"
#include "korvath/config/rows/Production.h"
#include "korvath/config/rows/Vip.h"
#include "korvath/rules/Select.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using testing::ElementsAre;

TEST(EconomyReferences, PoolsAndGoodsMatchButForTheKnownFew) {
  const auto& goods = shipped<config::HSshangpinCfg>();
  std::set<std::int64_t> pooled;
  std::set<std::int64_t> withoutRow;
  for (const auto& pool : shipped<config::HeishiCfg>()) {
    for (const auto& entry : pool.item) {
      pooled.insert(entry.goods);
      if (const auto* row = goods.find(entry.goods)) {
        EXPECT_EQ(row->quality, pool.quality) << entry.goods;
      } else {
        withoutRow.insert(entry.goods);
      }
    }
  }
  // An exact match in rising order, so it fails when another goods id lacks a row, and also when 6
  // or 7 gains one.
  EXPECT_THAT(withoutRow, ElementsAre(6, 7));
  // The reverse direction: rows that no pool offers, which needs the set filled by the whole loop
  // above.
  const auto inNoPool = rowsWhere(goods, [&](const auto& row) { return !pooled.contains(row.key); });
  EXPECT_THAT(keysOf(inNoPool), ElementsAre(28, 29, 32, 33, 39, 40, 41));
}

TEST(EconomyReferences, EveryVipGateIsALevel) {
  const auto& levels = shipped<config::VIPdengjiCfg>();
  for (const auto& pool : shipped<config::HeishiCfg>()) EXPECT_TRUE(levels.contains(pool.viplvl)) << pool.key;
  for (const auto& goods : shipped<config::HSshangpinCfg>()) EXPECT_TRUE(levels.contains(goods.viplvl)) << goods.key;
  for (const auto& avatar : shipped<config::TouXiangCfg>()) EXPECT_TRUE(levels.contains(avatar.lv_vip)) << avatar.key;
}

TEST(EconomyReferences, IdsOfOtherFamiliesHaveRows) {
  const auto hasRow = [](const std::string& table, std::int64_t key) {
    return shippedTables().load("res/abroad/config/" + table).contains(key);
  };
  EXPECT_TRUE(hasRow("RenWuCfg", shipped<config::CommonCfg>().row().zhixiankaiqi));
  for (const auto& fashion : shipped<config::FashionPropCfg>()) {
    EXPECT_TRUE(hasRow("ServerdescCfg", fashion.name_id)) << fashion.key;
    // Zero stands for no reference and needs no row.
    EXPECT_TRUE(fashion.junxian == 0 || hasRow("JunXianCfg", fashion.junxian)) << fashion.key;
  }
}

TEST(EconomyReferences, EveryBuffOfAResourceHasARow) {
  for (const auto& resource : shipped<config::CKbuffCfg>()) {
    for (const std::int64_t buff : resource.buff) EXPECT_TRUE(shipped<config::BuffCfg>().contains(buff)) << buff;
  }
}

TEST(EconomyReferences, VipThresholdsRise) {
  // Starts under zero so that a first threshold of 0 passes.
  std::int64_t below = -1;
  for (const auto& level : shipped<config::VIPdengjiCfg>()) {
    // The exchange hands back the previous threshold and stores this one for the next round. Equal
    // neighbours fail: after 0 and 10, another 10 compares 10 < 10.
    EXPECT_LT(std::exchange(below, level.value), level.value) << level.key;
  }
}

TEST(EconomyReferences, WeaponsPriceResourcesAsTheConstantsDo) {
  const auto& constants = shipped<config::CommonCfg>().row();
  // The constants must stand in the order of the members of ResourcePrices, or equal prices would
  // compare as different.
  const config::ResourcePrices prices{constants.cost_Tie, constants.cost_Shiyou, constants.cost_Dian,
                                      constants.cost_Gui};
  for (const auto& weapon : shipped<config::BGCshengchanCfg>()) EXPECT_EQ(weapon.res_price, prices) << weapon.key;
}

}  // namespace
}  // namespace korvath::rules
