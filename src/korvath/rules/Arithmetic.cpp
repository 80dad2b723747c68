/*
 * Does 64-bit sums, products and proportional shares that either fit or throw. Both share
 * functions use one long division that yields quotient and remainder, and differ only in what they
 * do with the remainder. That division builds on the checked sum, so a quotient that grows too
 * large throws as well.
 */
#include "korvath/rules/Arithmetic.h"

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace korvath::rules {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();

struct Division {
  std::int64_t quotient = 0;
  std::int64_t remainder = 0;
};

/// `amount * parts / whole` by doubling and adding, one bit of `parts` at a time: 32-bit phones have no wider integer.
Division divideProduct(std::int64_t amount, std::int64_t parts, std::int64_t whole) {
  if (amount < 0 || parts < 0 || whole <= 0) throw std::domain_error{"a share needs positive numbers"};
  const auto sum = [whole](Division a, Division b) {
    // Both remainders are below the whole, so comparing with a difference cannot overflow as
    // adding them first could. The result is again below the whole, which the next step relies on.
    const bool carries = a.remainder >= whole - b.remainder;
    return Division{checkedAdd(checkedAdd(a.quotient, b.quotient), carries ? 1 : 0),
                    carries ? a.remainder - (whole - b.remainder) : a.remainder + b.remainder};
  };

  const Division once{amount / whole, amount % whole};
  Division product;
  // Runs from the highest set bit down. For 7 * 5 / 3, one part is 2 remainder 1; the bits 101
  // take the product through 2 r 1, 4 r 2 and 9 r 1 to 11 r 2. With zero parts the loop is skipped
  // and the share is 0.
  for (std::uint64_t bit = std::bit_floor(static_cast<std::uint64_t>(parts)); bit != 0; bit >>= 1) {
    product = sum(product, product);
    if ((static_cast<std::uint64_t>(parts) & bit) != 0) product = sum(product, once);
  }
  return product;
}

}  // namespace

// Each bound is worked out on the side where it fits, so that the test itself cannot wrap.

std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
  if (b > 0 ? a > kLargest - b : a < kSmallest - b) throw std::overflow_error{"a sum does not fit in 64 bits"};
  return a + b;
}

std::int64_t checkedMultiply(std::int64_t a, std::int64_t b) {
  const bool wraps =
      a > 0 ? (b > 0 ? a > kLargest / b : b < kSmallest / a) : (b > 0 ? a < kSmallest / b : a != 0 && b < kLargest / a);
  if (wraps) throw std::overflow_error{"a product does not fit in 64 bits"};
  return a * b;
}

std::int64_t shareRoundedDown(std::int64_t amount, std::int64_t parts, std::int64_t whole) {
  return divideProduct(amount, parts, whole).quotient;
}

std::int64_t shareRoundedUp(std::int64_t amount, std::int64_t parts, std::int64_t whole) {
  const Division share = divideProduct(amount, parts, whole);
  return checkedAdd(share.quotient, share.remainder != 0 ? 1 : 0);
}

std::optional<std::int64_t> nearestParts(double real, std::int64_t whole) {
  const double parts = std::round(real * static_cast<double>(whole));
  // The cast is undefined for a value out of range. NaN fails this comparison too, so it also ends
  // as no value.
  if (std::abs(parts) < 0x1p63) return static_cast<std::int64_t>(parts);
  return std::nullopt;
}

}  // namespace korvath::rules
