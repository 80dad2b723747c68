/*
 * Checks the packing of a map cell into one number, x * 1000 + y, and the way back.
 */
#include "korvath/rules/PackedCoord.h"

#include <gtest/gtest.h>

namespace korvath::rules {
namespace {

TEST(PackedCoord, PacksAndUnpacks) {
  const struct {
    std::int64_t packed;
    config::Point cell;
  } cases[] = {{131072, {131, 72}}, {41027, {41, 27}}, {999, {0, 999}}, {1000, {1, 0}}};
  for (const auto& [packed, cell] : cases) {
    EXPECT_EQ(packCoord(cell), packed);
    EXPECT_EQ(unpackCoord(packed), cell) << packed;
  }
}

TEST(PackedCoord, ACellOffTheMapNeverPassesForAnother) {
  // A y outside 0 to 999 would spill into x: {40, 1000} would pack to 41000, which is cell {41,
  // 0}, and {42, -1} to 41999. An x of 2^61 would overflow when multiplied.
  for (const config::Point cell : {config::Point{40, 1000}, {42, -1}, {-1, 27}, {std::int64_t{1} << 61, 27}}) {
    EXPECT_EQ(packCoord(cell), std::nullopt) << cell.x;
  }
  EXPECT_EQ(unpackCoord(-1), std::nullopt);
}

}  // namespace
}  // namespace korvath::rules
