#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "korvath/config/Row.h"

// The modules are those of the generated rows and no others, and a module cannot be copied, so its address names its
// table. Yours to use are its `path`, `all` and `find`; the rest is the loader's. Modules are constants made at
// compile time and never written: any thread may use them at any time.

namespace korvath::config {

class AnyTable;
class Module;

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

/// What the loader needs to make and fill the rows of one module.
struct RowType {
  Layout layout;
  std::span<const Column> columns;
  std::unique_ptr<AnyTable> (*newTable)();
  void* (*newRow)(std::int64_t key);
  void (*deleteRow)(void* row);
  std::size_t rowSize;
};

template <class Row>
constexpr Module describeModule(std::string_view path, Layout layout, std::span<const Column> columns);
constexpr const RowType& rowType(const Module& module);

}  // namespace detail

/// What the schema says of one table. Every generated row has its own as `kModule`.
class Module {
 public:
  std::string_view path;  ///< `res/abroad/config/ShopCfg`

  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  /// Every module, by ascending path.
  static std::span<const Module* const> all();
  /// Null for a path that names no module.
  static const Module* find(std::string_view path);

 private:
  template <class Row>
  friend constexpr Module detail::describeModule(std::string_view path, detail::Layout layout,
                                                 std::span<const detail::Column> columns);
  friend constexpr const detail::RowType& detail::rowType(const Module& module);

  constexpr Module(std::string_view modulePath, const detail::RowType& rowType) : path(modulePath), rowType_(rowType) {}

  detail::RowType rowType_;
};

constexpr const detail::RowType& detail::rowType(const Module& module) { return module.rowType_; }

}  // namespace korvath::config
