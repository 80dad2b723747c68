/*
 * Tests the rules that read the single row of constants: the day on which a feature opens on each
 * platform, the pirate level bands, the prices of pirate purchases, and the gold prices of
 * resources. Tests that need other values change a copy of the row and pass that in.
 */
#include "korvath/rules/Constants.h"

#include <gmock/gmock.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using config::CommonCfg;
using config::PirateLevelBand;
using testing::ElementsAre;

// Refers to the shared shipped row, so a test that changes a value has to copy it first.
const CommonCfg& constants() { return shipped<CommonCfg>().row(); }

TEST(Constants, EachPlatformHasItsOwnOpeningDay) {
  CommonCfg row = constants();
  row.kuafushijian_android = 85;  // These three pairs ship with one day for both platforms.
  row.BWSD_open = 30;
  row.superbossandroidOpenDay = 40;
  // With the changes above, the two days differ in every case, so mixing up the platforms would
  // fail each of them.
  const struct {
    GatedFeature feature;
    std::int64_t ios, android;
  } cases[] = {
      {GatedFeature::CrossServer, 84, 85},
      {GatedFeature::WarSeason, 98, 77},
      {GatedFeature::CorpsJz, 140, 112},
      {GatedFeature::Df, 120, 90},
      {GatedFeature::CapitalDefence, 30, kNeverOpens},
      {GatedFeature::SuperBoss, kNeverOpens, 40},
  };
  for (const auto& [feature, ios, android] : cases) {
    EXPECT_EQ(openingDay(row, feature, Platform::Ios), ios);
    EXPECT_EQ(openingDay(row, feature, Platform::Android), android);
  }
}

TEST(Constants, AFeatureOpensOnItsDayOrNever) {
  EXPECT_FALSE(isFeatureOpen(constants(), GatedFeature::WarSeason, Platform::Android, 76));
  EXPECT_TRUE(isFeatureOpen(constants(), GatedFeature::WarSeason, Platform::Android, 77));
  // kNeverOpens is a marker and not a day: even a day count equal to it must not open the feature.
  EXPECT_FALSE(isFeatureOpen(constants(), GatedFeature::SuperBoss, Platform::Ios, kNeverOpens));
}

TEST(Constants, PirateBandsOpenOneAfterAnother) {
  EXPECT_TRUE(openPirateBands(constants(), 3).empty());
  // By day 7 two of the five bands are open, and on day 3 there were none.
  EXPECT_THAT(openPirateBands(constants(), 7), ElementsAre(PirateLevelBand{2, 28}, PirateLevelBand{30, 38}));
  EXPECT_EQ(openPirateBands(constants(), 100).size(), 5U);

  CommonCfg fewDays = constants();
  // One opening day is left for five bands. The bands without a day stay shut, however late it is.
  fewDays.piratelevel_open_day = {4};
  EXPECT_EQ(openPirateBands(fewDays, 100).size(), 1U);
}

TEST(Constants, ThreePiratePurchasesHaveAPrice) {
  EXPECT_EQ(piratePurchasePrice(constants(), 1), 80);
  EXPECT_EQ(piratePurchasePrice(constants(), 3), 320);
  // Purchases are numbered from 1, so 0 has no price, and neither does a fourth.
  for (const std::int64_t purchase : {0, 4}) EXPECT_EQ(piratePurchasePrice(constants(), purchase), std::nullopt);
}

TEST(Constants, OnlyResourcesHaveAGoldPrice) {
  std::vector<std::optional<double>> prices;
  // Ids 20000002 to 20000006 have a price. Their neighbours on both sides give no value, which is
  // not the same as a price of 0.
  for (std::int64_t id = 20000001; id <= 20000007; ++id) prices.push_back(resourceGoldPrice(constants(), id));
  EXPECT_THAT(prices, ElementsAre(std::nullopt, 0.38, 0.095, 0.127, 0.19, 0.38, std::nullopt));
}

}  // namespace
}  // namespace korvath::rules
