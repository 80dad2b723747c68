#include "korvath/config/Family.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "korvath/config/rows/ActivityRecharge.h"
#include "support/ShippedTables.h"

// Every allocation of this program passes through here, so that a test can count those of one call.
namespace {
std::atomic<std::int64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc{};
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace korvath::config {
namespace {

TEST(Family, ReadingOneAllocatesNothing) {
  const Act_12060Cfg& row = shipped<Act_12060Cfg>(4);
  const std::int64_t before = allocations;

  std::int64_t numbers = 0;
  std::int64_t items = 0;
  for (const auto& [number, bundle] : row.reward_N()) {
    numbers += number;
    items += static_cast<std::int64_t>(bundle.size());
  }
  const Bundle* third = row.reward_N().find(3);
  const std::size_t size = row.recharge_N().size();

  EXPECT_EQ(allocations - before, 0);
  EXPECT_EQ(numbers, 1 + 2 + 3 + 4 + 5);
  EXPECT_GT(items, 0);
  EXPECT_EQ(third, &row.reward_3);
  EXPECT_EQ(size, 5U);
}

}  // namespace
}  // namespace korvath::config
