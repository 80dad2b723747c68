/*
 * Checks that splitting a code at its bars gives a screen number and its arguments, and that one
 * malformed part refuses the whole code.
 */
#include "korvath/rules/JumpCode.h"

#include <gtest/gtest.h>

namespace korvath::rules {
namespace {

TEST(JumpCode, TheFirstNumberIsTheScreen) {
  EXPECT_EQ(splitJumpCode("4900"), (JumpCode{4900, {}}));
  EXPECT_EQ(splitJumpCode("6|1|2|1"), (JumpCode{6, {1, 2, 1}}));
}

TEST(JumpCode, AnythingButIntegersBetweenBarsIsRefused) {
  // The last code holds 2^63, one past the largest int64, so a number that overflows is refused
  // like a letter or a space.
  for (const char* code : {"", "|", "8|", "|8", "8||1", "8|x", "8 |1", "8|1.5", "8,1", "8|9223372036854775808"}) {
    EXPECT_EQ(splitJumpCode(code), std::nullopt) << code;
  }
}

}  // namespace
}  // namespace korvath::rules
