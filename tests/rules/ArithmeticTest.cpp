/*
 * Tests 64-bit arithmetic that gives the exact result or throws. Shares are amount times parts
 * divided by whole, rounded down or up, and they must be right even where the product alone is too
 * large. A result that does not fit raises std::overflow_error, while input that a share cannot
 * take raises std::domain_error.
 */
#include "korvath/rules/Arithmetic.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "support/Numbers.h"

namespace korvath::rules {
namespace {

TEST(Arithmetic, SharesAreExactWhereTheProductAloneWouldOverflow) {
  // 210 * 75 / 100 is 157.5, so the two roundings give 157 and 158, while 700 * 45 / 100 is
  // exactly 315 and both agree. kHuge * 8000 does not fit in 64 bits, yet its share of 10000,
  // 7378697629483820645.6, does.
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

// Each pair at the edge of 64 bits, with its sum and product, or none where that does not fit.
TEST(Arithmetic, SumsAndProductsAreRightToTheLastBitAndRefusedBeyond) {
  // Its magnitude is one more than kHuge, so it cannot be negated: kLowest * -1 has no product,
  // while -kHuge * -1 gives kHuge.
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kRoot = 3037000499;  // the largest whose square fits
  // The powers of two land on the limit itself: 2^32 * -2^31 is -2^63, which is kLowest and fits,
  // while 2^32 * 2^31 is one more than kHuge and does not. One step above kRoot the square is
  // 9223372037000250000, which is already too large.
  const struct {
    std::int64_t a, b;
    // An empty value means that the operation has to throw.
    std::optional<std::int64_t> sum, product;
  } cases[] = {
      {kHuge, 0, kHuge, 0},
      {kHuge, 1, std::nullopt, kHuge},
      {kHuge, -1, kHuge - 1, -kHuge},
      {kHuge, kHuge, std::nullopt, std::nullopt},
      {kHuge, kLowest, -1, std::nullopt},
      {kLowest, 1, kLowest + 1, kLowest},
      {kLowest, -1, std::nullopt, std::nullopt},
      {-1, kLowest, std::nullopt, std::nullopt},
      {kLowest, 0, kLowest, 0},
      {0, kLowest, kLowest, 0},
      {kLowest, kLowest, std::nullopt, std::nullopt},
      {-kHuge, -1, kLowest, kHuge},
      {kHuge / 2, 2, kHuge / 2 + 2, kHuge - 1},
      {kHuge / 2 + 1, 2, kHuge / 2 + 3, std::nullopt},
      {std::int64_t{1} << 32, -(std::int64_t{1} << 31), (std::int64_t{1} << 32) - (std::int64_t{1} << 31), kLowest},
      {-(std::int64_t{1} << 32), std::int64_t{1} << 31, -(std::int64_t{1} << 31), kLowest},
      {std::int64_t{1} << 32, std::int64_t{1} << 31, (std::int64_t{1} << 32) + (std::int64_t{1} << 31), std::nullopt},
      {-(std::int64_t{1} << 32), -(std::int64_t{1} << 31), -(std::int64_t{3} << 31), std::nullopt},
      {kRoot, kRoot, 2 * kRoot, 9223372030926249001},
      {-kRoot, kRoot, 0, -9223372030926249001},
      {kRoot + 1, kRoot + 1, 2 * kRoot + 2, std::nullopt},
      {-(kRoot + 1), kRoot + 1, 0, std::nullopt},
      {-(kRoot + 1), -(kRoot + 1), -2 * kRoot - 2, std::nullopt},
  };
  for (const auto& [a, b, sum, product] : cases) {
    // Neither result depends on the order of the operands, but an overflow check may treat them
    // differently, so each pair also runs swapped.
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
      if (sum) {
        EXPECT_EQ(checkedAdd(x, y), *sum) << x << " + " << y;
      } else {
        EXPECT_THROW(checkedAdd(x, y), std::overflow_error) << x << " + " << y;
      }
      if (product) {
        EXPECT_EQ(checkedMultiply(x, y), *product) << x << " * " << y;
      } else {
        EXPECT_THROW(checkedMultiply(x, y), std::overflow_error) << x << " * " << y;
      }
    }
  }
}

TEST(Arithmetic, NothingWraps) {
  EXPECT_THROW(checkedAdd(kHuge, 1), std::overflow_error);
  EXPECT_THROW(checkedMultiply(kHuge / 2, 3), std::overflow_error);
  // Here the share itself, 1.01 times kHuge, is too large, so an exact product in between does not
  // help.
  EXPECT_THROW(shareRoundedDown(kHuge, 101, 100), std::overflow_error);
  EXPECT_THROW(shareRoundedUp(1, 1, 0), std::domain_error);
  // The division would come out even at -1, but a negative amount is refused whatever the result.
  EXPECT_THROW(shareRoundedUp(-1, 1, 1), std::domain_error);
}

}  // namespace
}  // namespace korvath::rules
