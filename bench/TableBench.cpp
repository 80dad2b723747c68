#include <cstdio>
#include <random>
#include <string>
#include <unordered_map>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef KORVATH_HAVE_SIMDJSON
#include <simdjson.h>
#endif

#include "Measure.h"
#include "korvath/config/rows/ActivityRecharge.h"
#include "korvath/config/rows/Texts.h"
#include "korvath/config/rows/WorldMap.h"
#include "support/ShippedTables.h"

// A text table as large as a live game's, made of the shipped texts: how fast it loads, what memory it keeps, and how
// fast a row is found. Then tables whose keys are chosen to collide under an unkeyed hash, beside the same tables with
// ordinary keys.

namespace korvath::config {
namespace {

constexpr std::size_t kRows = 30'000;
constexpr std::size_t kFileSize = 10'600'000;

std::int64_t keyOfRow(std::size_t index) { return 110'001 + static_cast<std::int64_t>(index) * 29; }

void appendEscaped(std::string& json, std::string_view text) {
  for (const char letter : text) {
    if (letter == '"' || letter == '\\' || letter == '\n') json += '\\';
    json += letter == '\n' ? 'n' : letter;
  }
}

std::string textTable() {
  const auto& texts = shipped<PZdescCfg>();
  auto next = texts.begin();
  std::string json = "{";
  for (std::size_t index = 0; index < kRows; ++index) {
    // Takes the next shipped row whose length steers the file towards its size.
    const bool behind = json.size() < index * (kFileSize / kRows);
    do {
      if (++next == texts.end()) next = texts.begin();
    } while ((next->name_104.size() > 24) != behind);

    json += (index == 0 ? "\n  \"" : ",\n  \"") + std::to_string(keyOfRow(index)) + "\": {";
    for (const auto& [code, text] : next->name_N()) {
      json += (json.back() == '{' ? "\"name_" : ", \"name_") + std::to_string(code) + "\": \"";
      appendEscaped(json, text);
      json += '"';
    }
    json += '}';
  }
  return json + "\n}\n";
}

#ifdef KORVATH_HAVE_SIMDJSON
/// Fills the same rows, whose strings point into the parser. `json` must have simdjson's padding as spare capacity.
void loadWithSimdjson(const std::string& json) {
  simdjson::dom::parser parser;
  std::unordered_map<std::int64_t, PZdescCfg> rows;
  for (const auto [key, object] : simdjson::dom::object(parser.parse(json))) {
    const std::int64_t id = std::stoll(std::string{key});
    rows[id] = {id,
                object["name_101"],
                object["name_102"],
                object["name_104"],
                object["name_105"],
                object["name_106"],
                object["name_107"],
                object["name_108"]};
  }
  benchmark::DoNotOptimize(&rows);
}

/// A game loads a table once, into fresh memory, and touching that is much of the cost. Left to itself, the allocator
/// would give one side fresh memory and the other what the last iteration freed.
enum class Memory { Fresh, Reused };

/// Our time as a multiple of simdjson's. Both start by copying the text, which stands for reading the file.
double loadRatio(const std::string& json, [[maybe_unused]] Memory memory, int argc, char** argv) {
#ifdef __GLIBC__
  mallopt(M_MMAP_MAX, memory == Memory::Fresh ? 1 << 16 : 0);
  mallopt(M_MMAP_THRESHOLD, 1 << 17);
  mallopt(M_TRIM_THRESHOLD, memory == Memory::Fresh ? 1 << 17 : 1 << 30);
  malloc_trim(0);
#endif
  bench::Measurements measurements;
  measurements.add("load/korvath", [&] { benchmark::DoNotOptimize(AnyTable::parse(PZdescCfg::kModule, json)); });
  measurements.add("load/simdjson", [&] {
    std::string padded;
    padded.reserve(json.size() + simdjson::SIMDJSON_PADDING);
    loadWithSimdjson(padded.append(json));
  });
  measurements.run(argc, argv);
  return measurements.ratio("load/korvath", "load/simdjson");
}
#endif

constexpr std::int64_t kCollidingKeys = 20'000;

/// Keys that a hash that is the integer itself puts in one bucket, as libstdc++'s is: multiples of the number of
/// buckets that a `std::unordered_map` of as many keys has. Ordinary keys are 0, 1, 2...
std::int64_t keyStep(bool collide) {
  if (!collide) return 1;
  std::unordered_map<std::int64_t, int> map;
  for (std::int64_t key = 0; key < kCollidingKeys; ++key) map[key];
  return static_cast<std::int64_t>(map.bucket_count());
}

/// Rows of one integer each, or one row of as many cells.
std::string keyedJson(bool cells, bool collide) {
  const std::int64_t step = keyStep(collide);
  std::string json = cells ? R"({"1": {)" : "{";
  for (std::int64_t index = 0; index < kCollidingKeys; ++index) {
    json +=
        (index == 0 ? "\n\"" : ",\n\"") + std::to_string(index * step) + (cells ? "\": 7" : R"(": {"jbreward": 7})");
  }
  return json + (cells ? "}}\n" : "\n}\n");
}

/// The time of a load whose keys collide, as a multiple of one of ordinary keys, for rows and for the cells of a map.
std::pair<double, double> collisionRatios(int argc, char** argv) {
  bench::Measurements measurements;
  for (const bool cells : {false, true}) {
    for (const bool collide : {false, true}) {
      const Module& module = cells ? ZuoBiaoCfg::kModule : Act_12017Cfg::kModule;
      measurements.add(
          std::string{cells ? "load cells/" : "load rows/"} + (collide ? "colliding keys" : "ordinary keys"),
          [&module, json = keyedJson(cells, collide)] { benchmark::DoNotOptimize(AnyTable::parse(module, json)); });
    }
  }
  measurements.run(argc, argv);
  return {measurements.ratio("load rows/colliding keys", "load rows/ordinary keys"),
          measurements.ratio("load cells/colliding keys", "load cells/ordinary keys")};
}

/// NaN where the allocator does not tell.
double bytesAllocated() {
#ifdef __GLIBC__
  return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
#else
  return std::numeric_limits<double>::quiet_NaN();
#endif
}

}  // namespace
}  // namespace korvath::config

int main(int argc, char** argv) {
  using namespace korvath::config;

  const std::string json = textTable();
  const Tables tables{[&](const std::string&) { return std::string{json}; }};
  const double before = bytesAllocated();
  const auto& table = tables.get<PZdescCfg>();
  const double kept = bytesAllocated() - before;

#ifdef KORVATH_HAVE_SIMDJSON
  const double firstLoad = loadRatio(json, Memory::Fresh, argc, argv);
  const double repeatedLoad = loadRatio(json, Memory::Reused, argc, argv);
#endif

  korvath::bench::Measurements measurements;
  std::unordered_map<std::int64_t, PZdescCfg> map;
  for (const PZdescCfg& row : table) map[row.key] = row;
  std::vector<std::int64_t> keys = table.keys();
  std::shuffle(keys.begin(), keys.end(), std::mt19937{});
  measurements.add("find all/korvath", [&] {
    for (const std::int64_t key : keys) benchmark::DoNotOptimize(table.find(key)->name_104.size());
  });
  measurements.add("find all/unordered_map", [&] {
    for (const std::int64_t key : keys) benchmark::DoNotOptimize(map.find(key)->second.name_104.size());
  });
  measurements.run(argc, argv);
  const auto [collidingRows, collidingCells] = collisionRatios(argc, argv);

  const auto fileSize = static_cast<double>(json.size());
  std::printf("a text table of %zu rows and %.1f MB\n", table.size(), fileSize / 1e6);
#ifdef KORVATH_HAVE_SIMDJSON
  std::printf("loading, as a multiple of simdjson's time      %.2f\n", firstLoad);
  std::printf("  the same over and over, into reused memory   %.2f\n", repeatedLoad);
#endif
  std::printf("memory kept, as a multiple of the file's size  %.2f\n", kept / fileSize);
  std::printf("finding, as a multiple of an unordered_map's   %.2f\n",
              measurements.ratio("find all/korvath", "find all/unordered_map"));
  std::printf("\n%lld rows whose keys are chosen to collide, as a multiple of ordinary keys' time   %.2f\n",
              static_cast<long long>(kCollidingKeys), collidingRows);
  std::printf("a map of %lld cells whose keys are chosen to collide, the same                  %.2f\n",
              static_cast<long long>(kCollidingKeys), collidingCells);
}
