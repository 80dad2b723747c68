#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

/// The keys of some rows, in their order.
template <class Row>
std::vector<std::int64_t> keysOf(const std::vector<const Row*>& rows) {
  std::vector<std::int64_t> keys;
  keys.reserve(rows.size());
  for (const Row* row : rows) keys.push_back(row->key);
  return keys;
}

}  // namespace korvath
