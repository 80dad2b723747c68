#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/config/Module.h"
#include "korvath/config/Tables.h"

namespace korvath {

/// The tables under the repository's `res/`.
inline const config::Tables& shippedTables() {
  static const config::Tables tables{config::directory(KORVATH_DATA_DIR)};
  return tables;
}

template <class Row>
const config::Table<Row>& shipped() {
  return shippedTables().get<Row>();
}

/// Throws for a key without a row.
template <class Row>
const Row& shipped(std::int64_t key) {
  return shipped<Row>().at(key);
}

/// The shipped tables, with the first `from` in each file changed to `to`. Loading one without it throws.
inline config::Tables shippedTablesWith(const std::string& from, const std::string& to) {
  return config::Tables{[from, to](const std::string& path) {
    std::string json = config::directory(KORVATH_DATA_DIR)(path);
    return json.replace(json.find(from), from.size(), to);
  }};
}

/// Calls `visit(module, table, key, sourceName, twin)` for every twin other than 0 in every shipped table.
template <class Visit>
void forEachShippedTwin(Visit visit) {
  constexpr std::string_view kTwinSuffix = "_hw";
  for (const config::Module* module : config::Module::all()) {
    const config::AnyTable& table = shippedTables().load(*module);
    for (const config::detail::Column& column : config::detail::rowType(*module).columns) {
      if (!column.name.ends_with(kTwinSuffix)) continue;
      const std::string_view sourceName = column.name.substr(0, column.name.size() - kTwinSuffix.size());
      for (const std::int64_t key : table.keys()) {
        const std::int64_t twin = *table.field(key, column.name).value().integer();
        if (twin != 0) visit(*module, table, key, sourceName, twin);
      }
    }
  }
}

/// The keys of some rows, in their order.
template <class Row>
std::vector<std::int64_t> keysOf(const std::vector<const Row*>& rows) {
  std::vector<std::int64_t> keys;
  keys.reserve(rows.size());
  for (const Row* row : rows) keys.push_back(row->key);
  return keys;
}

}  // namespace korvath
