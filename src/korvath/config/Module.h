#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "korvath/config/Row.h"

namespace korvath::config {

class AnyTable;

namespace detail {

/// How to fill and read the cells of one C++ type.
struct CellType {
  void (*read)(JsonReader& json, void* cell);
  /// The cell; of a map, its entry of that name.
  std::optional<Value> (*value)(const void* cell, std::string_view name);
  /// A map is its row's only column, and its entries are that row's fields.
  bool isMap;
};

struct Column {
  std::string_view name;
  const CellType* type;
  void* (*cell)(void* row);
};

enum class Layout { KeyedRows, SingleRow };

}  // namespace detail

/// What the schema says of one table. Every generated row has its own as `kModule`.
struct Module {
  std::string_view path;  ///< `res/abroad/config/ShopCfg`
  detail::Layout layout;
  std::span<const detail::Column> columns;

  std::unique_ptr<AnyTable> (*newTable)();
  void* (*newRow)(std::int64_t key);
  void (*deleteRow)(void* row);

  /// Every module, by ascending path.
  static std::span<const Module* const> all();
  /// Null for a path that names no module.
  static const Module* find(std::string_view path);
};

}  // namespace korvath::config
