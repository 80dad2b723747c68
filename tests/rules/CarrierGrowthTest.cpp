/*
 * Tests how carriers grow: the values and costs of improvement and aptitude levels, coefficients,
 * and the synthesis of parts. A level row holds the values of several families, and a lookup takes
 * out those of one. A lookup that finds nothing gives an empty optional or a null pointer, which
 * callers must tell apart from a cost of nothing.
 */
#include "korvath/rules/CarrierGrowth.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using config::Bundle;
using config::HMgaijinCfg;
using config::HMhechengCfg;
using config::HMzizhiCfg;

TEST(CarrierGrowth, ALevelGivesTheValuesOfOneFamily) {
  const auto& improvement = shipped<HMgaijinCfg>();
  EXPECT_EQ(improvementLevel(improvement, 1, 1),
            (CarrierLevel{40000, 10000, 10000, 40000, 10000, 44000, 0, 0, {{20000006, 1000}}, 8000}));
  EXPECT_EQ(improvementLevel(improvement, 2, 5),
            (CarrierLevel{40000, 40000, 10000, 40000, 10000, 44000, 0, 0, {{24000009, 64}, {20000006, 3498}}, 8000}));

  const auto& aptitude = shipped<HMzizhiCfg>();
  // Aptitude starts at level 0, which already has values but an empty cost.
  EXPECT_EQ(aptitudeLevel(aptitude, 0, 4), (CarrierLevel{1000, 1000, 1000, 1000, 1000, 1000, 0, 0, {}, 8000}));
  EXPECT_EQ(aptitudeLevel(aptitude, 1, 19),
            (CarrierLevel{16000, 16000, 16000, 8000, 8000, 40000, 0, 0, {{24000009, 250}, {24423001, 2}}, 8000}));
}

TEST(CarrierGrowth, AMissingLevelOrFamilyHasNoValues) {
  for (const std::int64_t level : {-1, 41}) EXPECT_FALSE(improvementLevel(shipped<HMgaijinCfg>(), level, 1)) << level;
  for (const std::int64_t family : {0, 8}) EXPECT_FALSE(improvementLevel(shipped<HMgaijinCfg>(), 1, family)) << family;
  // Aptitude families have gaps: 4 and 19 exist, but these do not, so checking against a lowest
  // and a highest number would not be enough.
  for (const std::int64_t family : {6, 7, 10, 13, 20}) {
    EXPECT_FALSE(aptitudeLevel(shipped<HMzizhiCfg>(), 1, family)) << family;
  }
}

TEST(CarrierGrowth, ImprovementStopsAtTheCapOfTheClass) {
  const auto cost = [](std::int64_t carrier, std::int64_t level, std::int64_t family) {
    return improvementCost(shipped<HMgaijinCfg>(), shipped<config::HangMuCfg>(carrier), level, family);
  };
  // An empty bundle means that level 0 costs nothing, while a level that cannot be had gives no
  // bundle.
  EXPECT_EQ(cost(51000001, 0, 3), Bundle{});
  EXPECT_EQ(cost(51000001, 2, 3), (Bundle{{20000006, 3600}}));
  // The cap comes from the carrier's own row: the first carrier stops at 20, and the second may
  // still take level 21.
  EXPECT_TRUE(cost(51000001, 20, 3));
  EXPECT_FALSE(cost(51000001, 21, 3));
  EXPECT_TRUE(cost(51000002, 21, 3));
  // Level 2 is far below this carrier's cap, so it is the family that yields no cost here.
  EXPECT_FALSE(cost(51000002, 2, 6));
}

TEST(CarrierGrowth, CoefficientsAreFoundByAttributeId) {
  const auto& coefficients = shipped<config::HMxishuCfg>().row();
  EXPECT_EQ(carrierCoefficient(coefficients, 38), 2);
  EXPECT_EQ(carrierCoefficient(coefficients, 67), 30);
  // An attribute without a coefficient gives no value, so it cannot be mistaken for a coefficient
  // of 0.
  EXPECT_EQ(carrierCoefficient(coefficients, 61), std::nullopt);
}

TEST(CarrierGrowth, EachQualityIsASynthesisPoolOfItsOwn) {
  const auto& parts = shipped<HMhechengCfg>();
  const auto pool = synthesisPool(parts, 2);
  ASSERT_EQ(pool.size(), 16U);
  EXPECT_EQ(pool.front()->id, 24400001);
  EXPECT_EQ(pool.back()->id, 24400016);
  EXPECT_TRUE(synthesisPool(parts, 1).empty());

  // The weights of a pool need not add up to 10000. These pools total 10002 and 9997, so a roll
  // has to be taken from the pool's own total.
  EXPECT_EQ(synthesisChance(parts, 24400001), (Chance{953, 10002}));
  EXPECT_EQ(synthesisChance(parts, 24400004), (Chance{95, 10002}));
  EXPECT_EQ(synthesisChance(parts, 24401004), (Chance{90, 9997}));
}

TEST(CarrierGrowth, ASynthesisEntryIsFoundByPartAndNotByKey) {
  const auto& parts = shipped<HMhechengCfg>();
  // Key 17 holds part 24401001. The number 17 is a key and not a part id, so looking it up as a
  // part finds nothing.
  EXPECT_EQ(synthesisEntry(parts, 24401001), &parts.at(17));
  EXPECT_EQ(synthesisEntry(parts, 17), nullptr);
  EXPECT_EQ(synthesisChance(parts, 17), std::nullopt);
}

}  // namespace
}  // namespace korvath::rules
