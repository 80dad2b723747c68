#include "korvath/config/Family.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "korvath/config/Table.h"
#include "korvath/config/Tables.h"
#include "korvath/config/rows/ActivityRecharge.h"
#include "korvath/config/rows/ActivityTargets.h"
#include "support/ShippedTables.h"

// Every allocation of this program passes through here. It is counted only on a thread that holds a
// `CountedAllocations`, and refused only on one that holds a `LargeBlocksRefused`, so the other tests of the program
// allocate as they would without it.
namespace {

thread_local bool counting = false;
thread_local std::int64_t allocations = 0;
thread_local std::size_t largestBlock = SIZE_MAX;

/// Makes each allocation of this thread larger than `bytes` fail while it lives, as when the system has no more.
class LargeBlocksRefused {
 public:
  explicit LargeBlocksRefused(std::size_t bytes) { largestBlock = bytes; }
  ~LargeBlocksRefused() { largestBlock = SIZE_MAX; }
  LargeBlocksRefused(const LargeBlocksRefused&) = delete;
  LargeBlocksRefused& operator=(const LargeBlocksRefused&) = delete;
};

/// Counts the allocations of this thread while it lives.
class CountedAllocations {
 public:
  CountedAllocations() {
    allocations = 0;
    counting = true;
  }
  ~CountedAllocations() { counting = false; }
  CountedAllocations(const CountedAllocations&) = delete;
  CountedAllocations& operator=(const CountedAllocations&) = delete;

  std::int64_t count() const { return allocations; }
};

}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (size > largestBlock) throw std::bad_alloc{};
  for (;;) {
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc{};
    handler();
  }
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace korvath::config {
namespace {

TEST(Family, ReadingOneAllocatesNothing) {
  const Act_12060Cfg& row = shipped<Act_12060Cfg>(4);
  std::int64_t seen = 0;
  std::int64_t allocated = 0;
  std::int64_t numbers = 0;
  std::int64_t items = 0;
  const Bundle* third = nullptr;
  std::size_t size = 0;
  std::int64_t itemsInView = 0;
  const Bundle* thirdInView = nullptr;
  {
    const CountedAllocations guard;
    ::operator delete(::operator new(1));  // so that a count of 0 below is known to mean something
    seen = guard.count();

    for (const auto& [number, bundle] : row.reward_N()) {
      numbers += number;
      items += static_cast<std::int64_t>(bundle.size());
    }
    third = row.reward_N().find(3);
    size = row.recharge_N().size();

    const auto rewards = row.reward_N();
    const FamilyView<Bundle> view = rewards;
    for (const auto& [number, bundle] : view) itemsInView += static_cast<std::int64_t>(bundle.size());
    thirdInView = view.find(3);

    allocated = guard.count() - seen;
  }

  EXPECT_EQ(seen, 1);
  EXPECT_EQ(allocated, 0);
  EXPECT_EQ(numbers, 1 + 2 + 3 + 4 + 5);
  EXPECT_GT(items, 0);
  EXPECT_EQ(third, &row.reward_3);
  EXPECT_EQ(size, 5U);
  EXPECT_EQ(itemsInView, items);
  EXPECT_EQ(thirdInView, &row.reward_3);
}

// The table's loader is tested here, where allocations can be made to fail. What a load had taken is given back
// before its error is made.
TEST(Table, ALoadThatTheSystemHasNoMemoryForIsRefusedByName) {
  std::string json = R"({"1": {"item": 0, "gailv": 0, "jingyan": [], "khdshow": [], "guanqia": [], "grreward": [],
                             "grmubiao": [0)";
  for (int index = 0; index < 100000; ++index) json += ", 0";
  json += "]}}";
  const LargeBlocksRefused refused{std::size_t{1} << 19};
  EXPECT_THAT(
      [&] { AnyTable::parse(Act_12014Cfg::kModule, json); },
      testing::ThrowsMessage<TableError>(testing::StrEq(
          "res/abroad/config/Act_12014Cfg.json: the system has no memory left for the table, which may take up to "
          "16 times the file's " +
          std::to_string(json.size()) + " bytes")));
}

// The same where the file's own bytes, 1,016 of them, find no room.
TEST(Tables, AFileThatTheSystemHasNoMemoryToReadIsRefusedByName) {
  const Tables tables{directory(KORVATH_DATA_DIR)};
  EXPECT_THAT(
      [&] {
        const LargeBlocksRefused refused{512};
        tables.load(Act_12014Cfg::kModule);
      },
      testing::ThrowsMessage<TableError>(
          testing::StrEq("res/abroad/config/Act_12014Cfg.json: the system has no memory left to read the file")));
  EXPECT_EQ(tables.load(Act_12014Cfg::kModule).module().path, Act_12014Cfg::kModule.path);
}

}  // namespace
}  // namespace korvath::config
