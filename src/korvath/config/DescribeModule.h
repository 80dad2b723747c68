/*
 * Lets code that knows no row type reach a row's cells through `void*`. `column` joins a name to
 * the function that finds the cell in a row and to those that read and show its type;
 * `describeModule` adds the making and deleting of rows. The casts are unchecked, so a row may go
 * only to functions made for its own type.
 */
#pragma once

#include "korvath/config/Cells.h"
#include "korvath/config/Module.h"
#include "korvath/config/Table.h"

// How the generated sources build their `Module` constants.

namespace korvath::config::detail {

template <class T>
concept MapCell = requires {
  typename T::mapped_type;
};

template <class T>
inline constexpr CellType kCellType = {
    .read = [](JsonReader& json, void* cell) { readCell(json, *static_cast<T*>(cell)); },
    .value = [](const void* cell, [[maybe_unused]] std::string_view name) -> std::optional<Value> {
      if constexpr (MapCell<T>) {
        // With integer keys, "5" and "05" both find entry 5; "x" spells no integer and gives none,
        // as an absent key does.
        return entryValue(*static_cast<const T*>(cell), name);
      } else {
        return toValue(*static_cast<const T*>(cell));
      }
    },
    .isMap = MapCell<T>,
};

template <auto member>
struct MemberTraits;

// Deduces both types from the member pointer, so `column` needs no other template argument.
template <class Row, class T, T Row::*member>
struct MemberTraits<member> {
  static constexpr const CellType* kType = &kCellType<T>;
  static void* cell(void* row) { return &(static_cast<Row*>(row)->*member); }
};

template <auto member>
constexpr Column column(std::string_view name) {
  return {name, MemberTraits<member>::kType, &MemberTraits<member>::cell};
}

// `newRow` gives an owning raw pointer, which must go back through the same row type's
// `deleteRow`.
template <class Row>
constexpr Module describeModule(std::string_view path, Layout layout, std::span<const Column> columns) {
  return Module{path,
                {
                    .layout = layout,
                    .columns = columns,
                    .newTable = [] { return std::unique_ptr<AnyTable>{new Table<Row>}; },
                    .newRow = [](std::int64_t key) -> void* { return new Row{.key = key}; },
                    .deleteRow = [](void* row) { delete static_cast<Row*>(row); },
                    .rowSize = sizeof(Row),
                }};
}

}  // namespace korvath::config::detail
