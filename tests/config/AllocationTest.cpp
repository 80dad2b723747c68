#include "korvath/config/Family.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korvath/config/Table.h"
#include "korvath/config/Tables.h"
#include "korvath/config/rows/ActivityDiscounts.h"
#include "korvath/config/rows/ActivityRecharge.h"
#include "korvath/config/rows/ActivityTargets.h"
#include "korvath/config/rows/Texts.h"
#include "korvath/config/rows/WorldMap.h"
#include "support/ShippedTables.h"
#include "support/TablesFrom.h"

// The tests that watch or refuse the allocations of a read or a load, beside the operator new that lets them.
//
// Every allocation of this program passes through here. It is counted only on a thread that holds a
// `CountedAllocations`, weighed only on one that holds a `HeapWeighed`, and refused only on one that holds a
// `LargeBlocksRefused` or an `AllocationsRefused`, so the other tests of the program allocate as they would without it.
namespace {

thread_local bool counting = false;
thread_local std::int64_t allocations = 0;
thread_local std::size_t largestBlock = SIZE_MAX;
thread_local std::int64_t allocationsBeforeRefusal = 0;
thread_local bool refusingAfterwards = false;
thread_local std::int64_t refusals = 0;
thread_local bool weighing = false;
thread_local std::size_t held = 0;
thread_local std::size_t mostHeld = 0;

/// Before each block: the size asked for, and whether the block was weighed.
struct alignas(std::max_align_t) Header {
  std::size_t size;
  bool weighed;
};

/// What a block of `size` bytes takes of the heap, as glibc's malloc takes it on a 64-bit system: the size and a
/// header of 8 bytes, rounded up to 16 bytes, and 32 at least.
std::size_t heapTaken(std::size_t size) { return std::max<std::size_t>(32, (size + 8 + 15) / 16 * 16); }

/// Makes each allocation of this thread larger than `bytes` fail while it lives, as when the system has no more.
class LargeBlocksRefused {
 public:
  explicit LargeBlocksRefused(std::size_t bytes) { largestBlock = bytes; }
  ~LargeBlocksRefused() { largestBlock = SIZE_MAX; }
  LargeBlocksRefused(const LargeBlocksRefused&) = delete;
  LargeBlocksRefused& operator=(const LargeBlocksRefused&) = delete;
};

/// Lets this thread make `allowed` allocations while it lives, and makes the next fail: that one alone, or, where the
/// memory `runsOut`, each one after it too, as when the system has no more.
class AllocationsRefused {
 public:
  AllocationsRefused(std::int64_t allowed, bool runsOut) {
    allocationsBeforeRefusal = allowed + 1;
    refusingAfterwards = runsOut;
    refusals = 0;
  }
  ~AllocationsRefused() {
    allocationsBeforeRefusal = 0;
    refusingAfterwards = false;
  }
  AllocationsRefused(const AllocationsRefused&) = delete;
  AllocationsRefused& operator=(const AllocationsRefused&) = delete;

  /// Whether any allocation has been refused.
  bool any() const { return refusals > 0; }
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

/// Weighs the heap that the blocks of this thread take which are allocated while it lives, and are not yet freed.
class HeapWeighed {
 public:
  HeapWeighed() {
    held = mostHeld = 0;
    weighing = true;
  }
  ~HeapWeighed() { weighing = false; }
  HeapWeighed(const HeapWeighed&) = delete;
  HeapWeighed& operator=(const HeapWeighed&) = delete;

  /// What they take now, and the most that they took at once.
  std::size_t now() const { return held; }
  std::size_t most() const { return mostHeld; }
};

}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (size > largestBlock || (allocationsBeforeRefusal > 0 && --allocationsBeforeRefusal == 0)) {
    if (refusingAfterwards) allocationsBeforeRefusal = 1;
    ++refusals;
    throw std::bad_alloc{};
  }
  for (;;) {
    if (void* memory = std::malloc(sizeof(Header) + size)) {
      if (weighing) mostHeld = std::max(mostHeld, held += heapTaken(size));
      return new (memory) Header{size, weighing} + 1;
    }
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc{};
    handler();
  }
}
void operator delete(void* memory) noexcept {
  if (memory == nullptr) return;
  Header* const header = static_cast<Header*>(memory) - 1;
  if (header->weighed) held -= heapTaken(header->size);
  std::free(header);
}
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

namespace korvath::config {
namespace {

/// Every cell of `table` as text, a row a line, so that two loads are compared whole and a difference reads plainly.
std::string cellsOf(const AnyTable& table) {
  const auto shown = [](const auto& self, const Value& value) -> std::string {
    if (const std::int64_t* integer = value.integer()) return std::to_string(*integer);
    if (const double* real = value.real()) {
      char text[32];
      std::snprintf(text, sizeof text, "%.17g", *real);
      return text;
    }
    if (const std::string_view* string = value.string()) return "\"" + std::string{*string} + "\"";
    std::string list = "[";
    for (const Value& each : *value.list()) list += (list.size() > 1 ? ", " : "") + self(self, each);
    return list + "]";
  };
  std::string text;
  for (const std::int64_t key : table.keys()) {
    text += std::to_string(key) + ":";
    for (const detail::Column& column : detail::rowType(table.module()).columns) {
      const std::optional<Value> value = table.field(key, column.name);
      text += " " + std::string{column.name} + "=" + (value ? shown(shown, *value) : "none");
    }
    text += "\n";
  }
  return text;
}

/// What a load of `path` gave with `allowed` allocations let through, and the next refused: that one alone, or, where
/// the memory `runsOut`, each one after it too. While allocations are refused only the load allocates: its error is
/// kept by a copy, which allocates nothing.
struct RefusedLoad {
  const AnyTable* table = nullptr;
  std::optional<TableError> error;
  bool escaped = false;  // std::bad_alloc went on
  bool refused = false;  // any allocation was refused
};
RefusedLoad loadRefused(const Tables& tables, const std::string& path, std::int64_t allowed, bool runsOut) {
  RefusedLoad load;
  const AllocationsRefused guard{allowed, runsOut};
  try {
    load.table = &tables.load(path);
  } catch (const TableError& error) {
    load.error.emplace(error);
  } catch (const std::bad_alloc&) {
    load.escaped = true;
  }
  load.refused = guard.any();
  return load;
}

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

// Each allocation of a load fails in turn: that one alone, or that one and each after it, as when the system has no
// more. The file reader's, the table's and the `Tables`' own are among them, and those of a path that names no module
// and of a file that is missing. Each time the load is refused with a `TableError`, by the file's name where that could
// be made, and the `Tables` holds what it held: the table loaded before, at its address and with its rows, and nothing
// of this one, which the next attempt reads anew, until one has all the memory it needs. A name of more than 22 bytes,
// as that of `AttrChangeReasonCfg.json`, is one that libc++ keeps in a block of its own.
TEST(Tables, ALoadThatFindsNoMemoryAtAnyStepIsRefusedAndLeavesTheTablesAsTheyWere) {
  const std::string root = KORVATH_DATA_DIR;
  const auto fields = [](const AnyTable& table, std::string_view name) {
    std::vector<std::optional<Value>> values;
    for (const std::int64_t key : table.keys()) values.push_back(table.field(key, name));
    return values;
  };
  const std::string shop = "res/abroad/config/ShopCfg";
  const std::string drops = "res/abroad/config/Act_12014Cfg";
  const std::string reasons = "res/config/AttrChangeReasonCfg";
  const std::string missing = "res/abroad/config/Act_12017Cfg";
  const std::string noMemory = "the system has no memory left to load a table, nor to name its file";
  const auto refusalsOf = [&](const std::string& path, int bytes) {
    const std::string file = path + ".json: the system has no memory left ";
    return std::set<std::string>{
        noMemory, file + "for the table",
        file + "for the table, which may take up to 16 times the file's " + std::to_string(bytes) + " bytes",
        file + "to keep the table", file + "to read the file"};
  };
  const struct {
    std::string path;
    std::string outcome;  // once the load has all the memory it needs; empty where it loads
    std::set<std::string> refusals;
  } cases[] = {
      {drops, "", refusalsOf(drops, 1016)},
      {reasons, "", refusalsOf(reasons, 2122)},
      {missing,
       "cannot read \"" + root + "/nowhere/" + missing + ".json\": No such file or directory",
       {noMemory, missing + ".json: the system has no memory left to read the file"}},
      {"res/abroad/config/NoSuchCfg", "there is no table module \"res/abroad/config/NoSuchCfg\"", {noMemory}},
  };
  for (const bool runsOut : {false, true}) {
    const FileReader shipped = directory(root);
    const FileReader nowhere = directory(root + "/nowhere");
    const Tables tables{
        [&](const std::string& path) { return path == missing + ".json" ? nowhere(path) : shipped(path); }};
    const AnyTable& earlier = tables.load(shop);
    const auto prices = fields(earlier, "level_price");
    for (const auto& each : cases) {
      const std::string shape = each.path + (runsOut ? ", memory running out" : ", one allocation refused");
      std::set<std::string> refusals;
      for (std::int64_t allowed = 0;; ++allowed) {
        const RefusedLoad load = loadRefused(tables, each.path, allowed, runsOut);
        ASSERT_FALSE(load.escaped) << shape << ": std::bad_alloc after " << allowed << " allocations";
        ASSERT_EQ(&tables.load(shop), &earlier) << shape;
        ASSERT_EQ(fields(earlier, "level_price"), prices) << shape;
        if (!load.refused) {
          EXPECT_EQ(load.error ? load.error->what() : "", each.outcome) << shape;
          if (load.table) {
            EXPECT_EQ(cellsOf(*load.table), cellsOf(shippedTables().load(each.path))) << shape;
          }
          break;
        }
        ASSERT_TRUE(load.error) << shape << ": loaded after a refusal at allocation " << allowed;
        refusals.insert(load.error->what());
      }
      EXPECT_EQ(refusals, each.refusals) << shape;
    }
  }
}

// Each allocation of a load is refused in turn, that one alone or that one and each after it: the load is refused
// with a `TableError`, or it gives the table that a load with all its memory gives, and never one with a value that it
// did not read. These tables have reals, alone, in lists and in tuples, whose reading allocates in ways of its own; the
// last is refused by a real out of range whatever memory it has.
TEST(Table, ALoadWithAnAllocationRefusedGivesTheWholeTableOrNone) {
  const auto file = [](const std::string& path) { return directory(KORVATH_DATA_DIR)(path + ".json"); };
  const std::string rechargeTiers = "res/abroad/config/Act_12007Cfg";
  const auto withCost = [&](const std::string& cost) {
    std::string json = file(rechargeTiers);
    return json.replace(json.find("9.99"), 4, cost);
  };
  const struct {
    std::string path;
    std::string json;
  } cases[] = {
      {rechargeTiers, file(rechargeTiers)},  // a real and an integer in one column
      {"res/abroad/config/ChongZhiCfg", file("res/abroad/config/ChongZhiCfg")},
      {"res/config/BGCshengchanCfg", file("res/config/BGCshengchanCfg")},    // lists of reals in a tuple
      {"res/abroad/config/HangMuCfg", file("res/abroad/config/HangMuCfg")},  // lists of reals
      // Reals of more digits than a string holds without a block of its own, which every standard library allocates
      // to read; the second is out of range.
      {rechargeTiers, withCost("9.990000000000000000000000000000000001")},
      {rechargeTiers, withCost("1.000000000000000000000000000000000e999")},
  };
  for (const auto& each : cases) {
    const FileReader reader = [&](const std::string&) { return each.json; };
    std::optional<std::string> whole;
    std::string refusal;
    try {
      whole = cellsOf(Tables{reader}.load(each.path));
    } catch (const TableError& error) {
      refusal = error.what();
    }
    ASSERT_NE(whole.has_value(), !refusal.empty()) << each.path;
    for (const bool runsOut : {false, true}) {
      const std::string shape = each.path + (runsOut ? ", memory running out" : ", one allocation refused");
      std::int64_t refused = 0;
      for (std::int64_t allowed = 0;; ++allowed) {
        const Tables tables{reader};
        const RefusedLoad load = loadRefused(tables, each.path, allowed, runsOut);
        ASSERT_FALSE(load.escaped) << shape << ": std::bad_alloc after " << allowed << " allocations";
        if (load.table) {
          EXPECT_EQ(cellsOf(*load.table), whole) << shape << ": loaded with allocation " << allowed << " refused";
        } else if (load.refused) {
          EXPECT_THAT(load.error->what(), testing::AnyOf(testing::StrEq(refusal), testing::HasSubstr("no memory left")))
              << shape;
        } else {
          EXPECT_EQ(load.error->what(), refusal) << shape;
        }
        if (!load.refused) break;
        ++refused;
      }
      EXPECT_GT(refused, 0) << shape;
    }
  }
}

// A reader may give a file in a string with room to spare. The file's bytes decide whether the table loads, and the
// table keeps no more than a KiB of that room, against what it keeps of a string of the file's own size: here from a
// byte to a MiB beside 7,107 bytes.
TEST(Tables, AFileGivenWithRoomToSpareLoadsAndTheTableKeepsAKiBOfTheRoomAtMost) {
  const std::string path = "res/abroad/config/ShopCfg";
  const std::string file = directory(KORVATH_DATA_DIR)(path + ".json");
  const std::size_t bound = 16 * file.size() + (std::size_t{64} << 10);
  const std::size_t rows = shippedTables().load(path).size();
  const auto kept = [&](std::size_t room) {
    const HeapWeighed heap;
    const Tables tables{[&](const std::string&) {
      std::string roomy;
      roomy.reserve(file.size() + room);
      roomy = file;
      return roomy;
    }};
    EXPECT_EQ(tables.load(path).size(), rows) << room;
    return heap.now();
  };
  const std::size_t alone = kept(0);
  for (const std::size_t room : {std::size_t{1}, std::size_t{1} << 10, (std::size_t{1} << 10) + 1,
                                 std::size_t{60} << 10, std::size_t{1} << 20}) {
    const std::size_t held = kept(room);
    EXPECT_LE(held, alone + (std::size_t{1} << 10) + 16) << room << " bytes of room";
    EXPECT_LE(held, bound) << room << " bytes of room";
  }
}

// What a load holds of the heap, at the most, as the allocator sees it: each valid shape loads, and no load, refused
// or not, holds more than 16 times its file's bytes and 64 KiB, the file's own bytes among them.
TEST(Table, NoLoadHoldsMoreOfTheHeapThanItsBound) {
  const auto joined = [](int count, const auto& each) {
    std::string list;
    for (int index = 0; index < count; ++index) list += (index == 0 ? "" : ",") + each(index);
    return list;
  };
  const auto drops = [&](int rows, const std::string& guanqia, const std::string& grreward = "[]") {
    return "{" +
           joined(rows,
                  [&](int row) {
                    return "\"" + std::to_string(row + 1) + R"(":{"item":24000059,"guanqia":)" + guanqia +
                           R"(,"gailv":1000,"jingyan":[],"khdshow":[],"grmubiao":[],"grreward":)" + grreward + "}";
                  }) +
           "}";
  };
  const auto digits = [](int index) { return std::to_string(index % 10); };
  const auto repeated = [](std::string each) { return [each = std::move(each)](int) { return each; }; };
  const struct {
    const Module& module;
    std::string json;
    bool loads;
  } cases[] = {
      // 2,000 drop rows of 200 five-digit stage ids, written compact: 2.6 MB.
      {Act_12014Cfg::kModule, drops(2000, "[" + joined(200, [](int id) { return std::to_string(50000 + id); }) + "]"),
       true},
      {Act_12014Cfg::kModule, drops(100, "[" + joined(50, digits) + "]"), true},
      {Act_12014Cfg::kModule, drops(200, std::string(32, '[') + "1" + std::string(32, ']')), true},
      // A list just longer than a power of two has most room to spare: of one-digit `Value`s, the nearest to the bound.
      {Act_12014Cfg::kModule, drops(500, "[" + joined(33, digits) + "]"), true},
      // Rows out of order, and each key twice, which a sorting puts right.
      {Act_12017Cfg::kModule,
       "{" + joined(20000, [](int row) { return "\"" + std::to_string(10000 - row % 10000) + R"(":{"jbreward":1})"; }) +
           "}",
       true},
      // A map of 50,000 short cells: its nodes, and its buckets as they move.
      {ZuoBiaoCfg::kModule,
       R"({"1":{)" + joined(50000, [](int key) { return "\"" + std::to_string(key) + "\":1"; }) + "}}", true},
      {languageconfig_104::kModule,
       "{" + joined(20000, [](int key) { return "\"" + std::to_string(key) + R"(":"")"; }) + "}", true},
      // Shapes that take many times their bytes. Empty rows with blanks beside them, which fit until they are indexed;
      // and rows of one cell, whose buckets are most of what they take.
      {ZuoBiaoCfg::kModule, "[" + joined(5000, repeated("{}")) + "]", false},
      {ZuoBiaoCfg::kModule, "[" + joined(1 << 14, repeated("{}     ")) + "]", false},
      {ZuoBiaoCfg::kModule, "[" + joined(5000, repeated(R"({"0":0}    )")) + "]", false},
      {Act_12014Cfg::kModule, drops(1, "[" + joined(20000, repeated("[]")) + "]"), false},
      {Act_12014Cfg::kModule, drops(1, "[" + joined(20000, repeated("0")) + "]"), false},
      {Act_12014Cfg::kModule, drops(1, "[]", "[" + joined(20000, repeated("[]")) + "]"), false},
      // 131,073 empty texts, whose list has just moved to a block twice as large: 17.0 times the file's 393,332 bytes.
      // The count refuses them only for the file's own bytes, which it takes before any row.
      {Act_12004Cfg::kModule,
       R"({"1":{"index":1,"purchase":[1,1],"purnum":1,"saleoff":[],"price":1,"jblujin":[)" +
           joined(131073, repeated(R"("")")) + R"(],"dangci":1,"isreset":1,"paixu":1}})",
       false},
  };
  for (const auto& each : cases) {
    const std::size_t bound = 16 * each.json.size() + (std::size_t{64} << 10);
    std::string error;
    std::size_t most = 0;
    {
      const HeapWeighed heap;
      try {
        const auto table = AnyTable::parse(each.module, std::string{each.json});
      } catch (const TableError& refused) {
        error = refused.what();
      }
      most = heap.most();
    }
    const std::string shape = std::string{each.module.path} + ": " + each.json.substr(0, 60);
    EXPECT_LE(most, bound) << shape;
    if (each.loads) {
      EXPECT_EQ(error, "") << shape;
    } else {
      EXPECT_THAT(error, testing::EndsWith("bytes of memory")) << shape;
    }
  }
}

}  // namespace
}  // namespace korvath::config
