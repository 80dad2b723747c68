#pragma once

#include <cstdint>
#include <optional>

// Sums, products and shares that never wrap: a result beyond 64 bits throws `std::overflow_error`.

namespace korvath::rules {

/// The whole, in the units of most rates and chances.
inline constexpr std::int64_t kTenThousand = 10000;
inline constexpr std::int64_t kHundred = 100;

std::int64_t checkedAdd(std::int64_t a, std::int64_t b);
std::int64_t checkedMultiply(std::int64_t a, std::int64_t b);

/// `amount * parts / whole`, rounded down as grants are. Exact even where `amount * parts` alone is beyond 64 bits.
/// Throws `std::domain_error` for a negative amount or share, or a whole that is not positive.
std::int64_t shareRoundedDown(std::int64_t amount, std::int64_t parts, std::int64_t whole);

/// The same, rounded up as prices are.
std::int64_t shareRoundedUp(std::int64_t amount, std::int64_t parts, std::int64_t whole);

/// A real number in whole parts, to the nearest: `nearestParts(9.99, kHundred)` is 999. None beyond 64 bits.
std::optional<std::int64_t> nearestParts(double real, std::int64_t whole);

}  // namespace korvath::rules
