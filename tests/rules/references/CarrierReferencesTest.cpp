/*
 * Cross-checks the shipped carrier tables, so that a key, level or part named in one has its row
 * in another and shared columns agree. The tests only read the tables and don't depend on each
 * other's order. The last two share itemsInShopPrices, which gathers the distinct items of all
 * shop prices.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <set>
#include <vector>

#include "korvath/config/rows/CarrierGrowth.h"
#include "korvath/config/rows/Carriers.h"
#include "korvath/config/rows/Constants.h"
#include "support/ShippedTables.h"

// Ids that have no table in the client, on purpose: carrier skills, combinations, models, tutorial guides and
// decompositions.

namespace korvath::rules {
namespace {

using namespace config;

std::set<std::int64_t> itemsInShopPrices() {
  std::set<std::int64_t> items;
  for (const auto& offer : shipped<HMshangchengCfg>()) {
    for (const ItemPair& item : offer.cost_item) items.insert(item.id);
  }
  return items;
}

TEST(CarrierReferences, TheShopAndTheCatalogueAgree) {
  // Stops the test if the keys differ, since the loop looks up each offer's key in the catalogue.
  ASSERT_EQ(shipped<HMshangchengCfg>().keys(), shipped<HangMuCfg>().keys());
  for (const auto& offer : shipped<HMshangchengCfg>()) {
    const auto& carrier = shipped<HangMuCfg>(offer.key);
    EXPECT_EQ(offer.type, carrier.type) << offer.key;
    EXPECT_EQ(offer.carrier_hw, carrier.carrier_hw) << offer.key;
  }
}

TEST(CarrierReferences, EveryLevelUpToACarriersCapHasARow) {
  for (const auto& carrier : shipped<HangMuCfg>()) {
    // Both ends count: a cap of 3 needs rows 0, 1, 2 and 3.
    for (std::int64_t level = 0; level <= carrier.gaijin_max; ++level) {
      ASSERT_TRUE(shipped<HMgaijinCfg>().contains(level)) << carrier.key << " at level " << level;
    }
  }
}

TEST(CarrierReferences, EveryPartThatIsNamedHasARow) {
  constexpr std::int64_t kLastRatingFactor = 11;
  std::vector<std::int64_t> named = shipped<HMjichengCfg>().keys();
  for (const auto& goods : shipped<HMshangpinCfg>()) named.push_back(goods.id);
  for (const auto& rating : shipped<HMpingfenCfg>()) {
    // Keys up to 11 are passed over as factors, so 12 is the first that must be a part.
    if (rating.key > kLastRatingFactor) named.push_back(rating.key);
  }
  for (const auto& carrier : shipped<HangMuCfg>()) {
    named.insert(named.end(), carrier.bianduijineng.begin(), carrier.bianduijineng.end());
  }
  for (const std::int64_t part : named) EXPECT_TRUE(shipped<HangMuSkillCfg>().contains(part)) << part;
}

TEST(CarrierReferences, SynthesisAndTheCatalogueAgreeOnAPart) {
  for (const auto& entry : shipped<HMhechengCfg>()) {
    const auto& part = shipped<HangMuSkillCfg>(entry.id);
    EXPECT_EQ(entry.name_hw, part.name_hw) << entry.id;
    EXPECT_EQ(entry.pinzhi, part.pinzhi) << entry.id;
  }
}

TEST(CarrierReferences, EveryContractBuysACarrier) {
  const auto accepted = itemsInShopPrices();
  for (const auto& exchange : shipped<HeTongDuiHuanCfg>()) EXPECT_THAT(accepted, testing::Contains(exchange.contract));
}

TEST(CarrierReferences, TheConstantsListTheItemsInShopPricesAndOneMore) {
  constexpr std::int64_t kInNoPrice = 24410030;
  auto items = itemsInShopPrices();
  // Checked before the insert, which would change nothing if a price already held the item.
  EXPECT_FALSE(items.contains(kInNoPrice));
  items.insert(kInNoPrice);
  // The order is free, but an item listed twice in the constants fails, as the set holds it once.
  EXPECT_THAT(shipped<CommonCfg>().row().hmcost_item, testing::UnorderedElementsAreArray(items));
}

}  // namespace
}  // namespace korvath::rules
