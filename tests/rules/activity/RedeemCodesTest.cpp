/*
 * Checks how typed text is matched to a redeem code and when a code expires. Typed text must be
 * exactly the eight digits of a key, and anything else finds nothing.
 */
#include "korvath/rules/activity/RedeemCodes.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

TEST(RedeemCodes, OnlyTheEightDigitsNameACode) {
  const auto& codes = shipped<duihuanmaCfg>();
  // The character < lies 12 above 0, and 10224460 + 12 is this code; ( lies 8 below 0, and
  // 10224480 - 8 is the code again.
  EXPECT_EQ(findRedeemCode(codes, "10224472"), &codes.at(10224472));
  // Were any character taken for a digit, the last two would add up to the code.
  for (const char* typed :
       {"", "1022447", "10224473", "010224472", " 10224472", "10224472\n", "+10224472", "1022446<", "1022448("}) {
    EXPECT_EQ(findRedeemCode(codes, typed), nullptr) << typed;
  }
}

TEST(RedeemCodes, NoShippedCodeIsLive) {
  const auto& codes = shipped<duihuanmaCfg>();
  EXPECT_EQ(codes.size(), 25U);
  for (const duihuanmaCfg& code : codes) {
    EXPECT_TRUE(code.key >= 10'000'000 && code.key <= 99'999'999) << code.key;
    EXPECT_TRUE(hasExpired(code, 1577721600)) << code.key;
  }
}

// The stored time is itself the first second at which the code counts as expired.
TEST(RedeemCodes, ACodeExpiresAtItsTime) {
  const auto& code = shipped<duihuanmaCfg>(10224472);
  EXPECT_FALSE(hasExpired(code, 1577721599));
  EXPECT_TRUE(hasExpired(code, 1577721600));
}

}  // namespace
}  // namespace korvath::rules
