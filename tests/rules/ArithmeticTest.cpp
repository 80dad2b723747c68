#include "korvath/rules/Arithmetic.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/Numbers.h"

namespace korvath::rules {
namespace {

TEST(Arithmetic, SharesAreExactWhereTheProductAloneWouldOverflow) {
  const struct {
    std::int64_t amount, parts, whole, down, up;
  } cases[] = {
      {210, 75, 100, 157, 158},
      {700, 45, 100, 315, 315},
      {5, 0, 100, 0, 0},
      {kHuge, 8000, 10000, 7378697629483820645, 7378697629483820646},
      {kHuge - 1, 10000, kHuge, 9999, 10000},
      {kHuge, kHuge, kHuge, kHuge, kHuge},
  };
  for (const auto& [amount, parts, whole, down, up] : cases) {
    EXPECT_EQ(shareRoundedDown(amount, parts, whole), down) << amount;
    EXPECT_EQ(shareRoundedUp(amount, parts, whole), up) << amount;
  }
}

TEST(Arithmetic, NothingWraps) {
  EXPECT_THROW(checkedAdd(kHuge, 1), std::overflow_error);
  EXPECT_THROW(checkedMultiply(kHuge / 2, 3), std::overflow_error);
  EXPECT_THROW(shareRoundedDown(kHuge, 101, 100), std::overflow_error);
  EXPECT_THROW(shareRoundedUp(1, 1, 0), std::domain_error);
  EXPECT_THROW(shareRoundedUp(-1, 1, 1), std::domain_error);
}

}  // namespace
}  // namespace korvath::rules
