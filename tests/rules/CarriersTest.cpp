/*
 * Tests what is read from a carrier's row and how the two shops list their goods. Aptitudes are
 * found by attribute id and come with a range, a base and the values by generation. Both shop
 * lists follow the display order of their tables.
 */
#include "korvath/rules/Carriers.h"

#include <gmock/gmock.h>

#include <vector>

#include "support/ShippedTables.h"
#include "support/TablesFrom.h"

namespace korvath::rules {
namespace {

using config::HangMuCfg;
using testing::ElementsAre;

TEST(Carriers, AptitudeIsFoundByAttributeId) {
  const auto& carrier = shipped<HangMuCfg>(51000003);
  // In these rows the base is the middle of the range: 450 and 750 give 600. Attribute 62 has a
  // range of zeros and is still found, unlike 61 below.
  const struct {
    std::int64_t attribute;
    config::AptitudeRange range;
    std::int64_t base;
  } cases[] = {
      {136, {450, 750}, 600},   {135, {250, 550}, 400},    {62, {0, 0}, 0},
      {38, {1000, 2000}, 1500}, {150, {2760, 3960}, 3360},
  };
  for (const auto& [attribute, range, base] : cases) {
    const CarrierAptitude found = carrierAptitude(carrier, attribute).value();
    EXPECT_EQ(found.range, range) << attribute;
    EXPECT_EQ(found.base, base) << attribute;
  }
  EXPECT_FALSE(carrierAptitude(carrier, 61));
}

TEST(Carriers, AptitudeGivesTheGenerationValuesOfItsOwnAttribute) {
  HangMuCfg carrier;
  // Only one attribute is filled, so a lookup that read another attribute's list would show up in
  // either check.
  carrier.gene_135 = {10, 20};
  const auto values = carrierAptitude(carrier, 135).value().byGeneration;
  EXPECT_THAT(std::vector(values.begin(), values.end()), ElementsAre(10, 20));
  EXPECT_TRUE(carrierAptitude(carrier, 136).value().byGeneration.empty());
}

TEST(Carriers, TheShopIsInDisplayOrderAndHidesTheTestCarrier) {
  const auto onSale = keysOf(carriersOnSale(shipped<config::HMshangchengCfg>()));
  ASSERT_EQ(onSale.size(), 24U);
  // The fourth place goes to 51000021, and near the end 51000025 comes ahead of 51000023, so ids
  // do not decide the order.
  EXPECT_EQ(onSale[3], 51000021);
  EXPECT_THAT(std::vector(onSale.begin() + 19, onSale.end()),
              ElementsAre(51000020, 51000022, 51000025, 51000023, 51000024));
}

TEST(Carriers, PartGoodsAreInDisplayOrder) {
  const auto goods = carrierPartGoods(shipped<config::HMshangpinCfg>());
  ASSERT_EQ(goods.size(), 58U);
  EXPECT_EQ(goods[26]->id, 24400001);
  EXPECT_EQ(goods[57]->id, 24403016);

  // Here the display order runs against the keys: row 2 has paixu 1 and comes first. Both rows
  // have id 0, so only their keys tell them apart.
  const config::Tables reordered = tablesFrom({{"HMshangpinCfg", R"({
    "1": {"id": 0, "quality": 1, "quantity": 1, "heishi_max": 1, "pay_type": 1, "price": 1, "paixu": 2},
    "2": {"id": 0, "quality": 1, "quantity": 1, "heishi_max": 1, "pay_type": 1, "price": 1, "paixu": 1}})"}});
  EXPECT_THAT(keysOf(carrierPartGoods(reordered.get<config::HMshangpinCfg>())), ElementsAre(2, 1));
}

}  // namespace
}  // namespace korvath::rules
