#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/config/Module.h"
#include "korvath/config/RowIndex.h"
#include "korvath/config/Value.h"

// One loaded table, read by key (`Table<Row>`) or by field name (`AnyTable`).
//
// A table owns its rows and the bytes of its data file, into which the rows' strings and every `Value` string point:
// they stay valid as long as the table does. `parse` refuses bad data whole: it throws `TableError` and leaves no
// table. Once made, a table is never written again, and no member changes anything: any number of threads may read
// one at once, its rows too, once its load happens before their reads (as a `Tables` hands it over, or through a
// lock, a queue or a future).

namespace korvath::config {

/// A table that cannot be loaded. For bad data the text starts with `file:line:column`.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A loaded table, read by key and field name. It owns its rows and the memory that their strings point into.
class AnyTable {
 public:
  /// Builds the table of `module` from the text of its data file, or throws `TableError`. Where the system has no
  /// memory left, that is `<file>: the system has no memory left for the table, which may take up to 16 times the
  /// file's <size> bytes`, made before the table takes any memory; only where not even that text can be made does
  /// `std::bad_alloc` go on. Where the system gives no random bytes for the secret of the tables' hashes, which the
  /// first load of a process draws, it is `<file>: the system gives no random bytes for the hashes of the table:
  /// <why>`, and the next call draws again. Of the room that `json` may have beyond its bytes, the table keeps at most
  /// 1 KiB: where it has more, the table keeps a copy of the bytes in a string of their own size.
  static std::unique_ptr<AnyTable> parse(const Module& module, std::string json);

  AnyTable(const AnyTable&) = delete;
  AnyTable& operator=(const AnyTable&) = delete;
  virtual ~AnyTable();

  const Module& module() const { return module_; }
  std::size_t size() const { return keys_.size(); }
  /// Ascending.
  const std::vector<std::int64_t>& keys() const { return keys_; }
  bool contains(std::int64_t key) const { return index_.find(key) != nullptr; }

  /// None for an unknown key or name. The fields of a row that is a map are its entries.
  std::optional<Value> field(std::int64_t key, std::string_view name) const;

 protected:
  explicit AnyTable(const Module& module);

  // The rows are made to be filled, and are read-only once the table is.
  void* findRow(std::int64_t key) const { return const_cast<void*>(index_.find(key)); }
  /// In the order of `keys()`.
  const std::vector<const void*>& rows() const { return rows_; }

 private:
  class Loader;

  const Module& module_;
  std::string json_;
  /// While the table loads, in the file's order. The table owns the rows.
  std::vector<std::int64_t> keys_;
  std::vector<const void*> rows_;
  detail::RowIndex index_;
};

/// A loaded table with typed rows. Iterating gives the rows by ascending key.
template <class Row>
class Table final : public AnyTable {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = const Row*;
    using reference = const Row&;

    Iterator() = default;
    explicit Iterator(const void* const* at) : at_(at) {}

    const Row& operator*() const { return *static_cast<const Row*>(*at_); }
    const Row* operator->() const { return &**this; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) { return Iterator{at_++}; }
    bool operator==(const Iterator&) const = default;

   private:
    const void* const* at_ = nullptr;
  };

  Table() : AnyTable(Row::kModule) {}

  /// Null for an unknown key.
  const Row* find(std::int64_t key) const { return static_cast<const Row*>(findRow(key)); }

  /// Throws `std::out_of_range` for an unknown key.
  const Row& at(std::int64_t key) const {
    if (const Row* found = find(key)) return *found;
    throw std::out_of_range{std::string{module().path} + " has no row " + std::to_string(key)};
  }

  /// The row of a table that has just one, without a key.
  const Row& row() const { return at(1); }

  Iterator begin() const { return Iterator{rows().data()}; }
  Iterator end() const { return Iterator{rows().data() + size()}; }
};

}  // namespace korvath::config
