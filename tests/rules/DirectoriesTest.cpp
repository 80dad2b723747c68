/*
 * Tests three plain listings from the shipped tables: countries, names of reason codes, and
 * download paths.
 */
#include "korvath/rules/Directories.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

TEST(Directories, CountriesCloseUpOverTheGapsInTheirIds) {
  const auto ids = keysOf(countryList(shipped<config::GuoJiaCfg>()));
  ASSERT_EQ(ids.size(), 53U);
  // Id 1020 is missing, so 1021 directly follows 1019 and a position cannot be worked out from an
  // id.
  EXPECT_EQ(ids[18], 1019);
  EXPECT_EQ(ids[19], 1021);
}

TEST(Directories, AReasonCodeMayHaveNoName) {
  const auto& reasons = shipped<config::AttrChangeReasonCfg>();
  EXPECT_EQ(reasonName(reasons, 209), "邮件提取-后台");
  // A code without a name gives std::nullopt and not an empty text.
  EXPECT_EQ(reasonName(reasons, 3), std::nullopt);
}

TEST(Directories, DownloadsKeepTheOrderOfTheirKeys) {
  const auto paths = downloadPaths(shipped<config::AbroadFenBaoResourceCfg>());
  ASSERT_EQ(paths.size(), 40U);
  EXPECT_EQ(paths[1], "res/animation/animation_0.png");
  EXPECT_EQ(paths[20], "res/animation/animation_10.png");
}

}  // namespace
}  // namespace korvath::rules
