#include "korvath/config/Table.h"

#include <algorithm>
#include <climits>
#include <new>
#include <numeric>
#include <string>
#include <system_error>
#include <utility>

#include "korvath/config/JsonReader.h"
#include "korvath/config/KeyHash.h"
#include "korvath/config/ReadFile.h"

namespace korvath::config {
namespace {

using detail::Column;
using detail::JsonError;
using detail::JsonReader;
using detail::Layout;
using detail::quoted;
using detail::rowType;

/// What a table may hold in memory, its file's own bytes among it: this many times the file's bytes, and a little
/// more, which a small table's fixed needs take.
constexpr std::size_t kMemoryPerFileByte = 16;
constexpr std::size_t kMemoryBeyondFile = std::size_t{64} << 10;
/// The most room beyond the file's bytes, and their closing 0, that a table keeps of the string that it is given: one
/// with more is copied into a string of the file's size. The count takes this room whatever the string has, so that
/// the file's bytes alone decide whether a table loads.
constexpr std::size_t kSpareRoomKept = std::size_t{1} << 10;
/// Kept for the texts of errors: that of a load with no memory left, made before the load, and that of a refusal,
/// made while the table still holds what it had taken.
constexpr std::size_t kErrorCost = std::size_t{4} << 10;

bool rowsAreMaps(const Module& module) { return rowType(module).columns.front().type->isMap; }

/// The index of a column, or the number of columns. Files mostly follow the schema's order, hence the guess.
std::size_t columnIndex(std::span<const Column> columns, std::string_view name, std::size_t guess = 0) {
  if (guess < columns.size() && columns[guess].name == name) return guess;
  const auto found =
      std::find_if(columns.begin(), columns.end(), [&](const Column& each) { return each.name == name; });
  return static_cast<std::size_t>(found - columns.begin());
}

}  // namespace

/// Reads a data file straight into a table's rows, and knows at each moment which row and field an error is about.
class AnyTable::Loader {
 public:
  explicit Loader(AnyTable& table)
      : table_(table), module_(table.module_), rowType_(rowType(module_)), json_(table.json_) {}

  void run() {
    try {
      json_.limitMemory(kMemoryPerFileByte, kMemoryBeyondFile);
      filled_.assign(rowType_.columns.size(), false);
      // What the table holds before its first row: itself, its file's bytes and the room beside them, and which fields
      // a row has been given.
      json_.takeMemory(detail::blockCost(sizeof(AnyTable)) +
                       detail::blockCost(table_.json_.size() + 1 + kSpareRoomKept) +
                       detail::blockCost(filled_.capacity() / CHAR_BIT) + kErrorCost);
      if (rowType_.layout == Layout::SingleRow) {
        readRow(1);
      } else if (json_.isArrayNext()) {  // rows without keys, which count from 1
        json_.beginArray();
        for (std::int64_t key = 1; json_.nextElement(); ++key) readRow(key);
      } else {
        json_.beginObject();
        while (const auto key = json_.nextIntegerKey()) readRow(*key);
      }
      json_.expectEnd();
      index();
    } catch (const JsonError& error) {
      throw TableError{std::string{module_.path} + ".json:" + std::to_string(error.line()) + ":" +
                       std::to_string(error.column()) + ": " + context(error.part()) + error.what()};
    }
  }

 private:
  void readRow(std::int64_t key) {
    key_ = key;
    json_.makeRoom(table_.rows_);
    json_.makeRoom(table_.keys_);
    json_.takeMemory(detail::blockCost(rowType_.rowSize));
    std::unique_ptr<void, void (*)(void*)> row{rowType_.newRow(key), rowType_.deleteRow};
    if (rowsAreMaps(module_)) {
      readCell(rowType_.columns.front(), row.get());
    } else {
      readFields(row.get());
    }
    // Both lists have the room, so neither moves nor throws.
    table_.rows_.push_back(row.release());
    table_.keys_.push_back(key);
    key_.reset();
  }

  /// Puts the rows in the order of their keys, keeps the later of two with one key, and indexes them. Rows that come
  /// in ascending order need no sorting; a sorting's lists, as the index, are counted before they are made.
  void index() {
    std::vector<std::int64_t>& keys = table_.keys_;
    std::vector<const void*>& rows = table_.rows_;
    if (std::adjacent_find(keys.begin(), keys.end(), std::greater_equal{}) != keys.end()) {
      const std::size_t count = keys.size();
      json_.takeMemory(detail::blockCost(count * sizeof(std::size_t)) + detail::blockCost(count * sizeof(keys[0])) +
                       detail::blockCost(count * sizeof(rows[0])));
      const std::size_t given = detail::blockCost(count * sizeof(std::size_t)) +
                                detail::blockCost(keys.capacity() * sizeof(keys[0])) +
                                detail::blockCost(rows.capacity() * sizeof(rows[0]));
      sortRows();
      json_.giveMemory(given);
    }
    json_.takeMemory(detail::blockCost(detail::RowIndex::slotsFor(keys.size()) * sizeof(detail::RowIndex::Slot)));
    table_.index_ = detail::RowIndex{keys, rows};
  }

  /// The place in the file breaks a tie, so that of two rows with one key the later is kept.
  void sortRows() {
    const std::vector<std::int64_t>& keys = table_.keys_;
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return keys[a] < keys[b] || (keys[a] == keys[b] && a < b); });
    std::vector<std::int64_t> sortedKeys;
    std::vector<const void*> sortedRows;
    sortedKeys.reserve(order.size());
    sortedRows.reserve(order.size());
    for (std::size_t at = 0; at < order.size(); ++at) {
      const std::size_t index = order[at];
      if (at + 1 < order.size() && keys[order[at + 1]] == keys[index]) {
        rowType_.deleteRow(const_cast<void*>(table_.rows_[index]));
        json_.giveMemory(detail::blockCost(rowType_.rowSize));
      } else {
        sortedKeys.push_back(keys[index]);
        sortedRows.push_back(table_.rows_[index]);
      }
    }
    table_.keys_.swap(sortedKeys);
    table_.rows_.swap(sortedRows);
  }

  void readFields(void* row) {
    const auto columns = rowType_.columns;
    filled_.assign(columns.size(), false);
    std::size_t guess = 0;
    json_.beginObject();
    while (const auto name = json_.nextKey()) {
      const std::size_t index = columnIndex(columns, *name, guess);
      if (index == columns.size()) json_.fail("unknown field " + quoted(*name));
      if (filled_[index]) json_.fail("field " + std::string{*name} + " is given twice");
      filled_[index] = true;
      guess = index + 1;
      field_ = *name;
      readCell(columns[index], row);
      field_ = {};
    }
    for (std::size_t index = 0; index < columns.size(); ++index) {
      if (!filled_[index]) json_.fail("missing field " + std::string{columns[index].name});
    }
  }

  void readCell(const Column& column, void* row) { column.type->read(json_, column.cell(row)); }

  /// Names the row, field and part of a cell that an error is in.
  std::string context(const std::string& part) const {
    if (!key_) return {};
    return "row " + std::to_string(*key_) + (field_.empty() ? "" : ", field " + std::string{field_}) +
           (part.empty() ? "" : ", " + part) + ": ";
  }

  AnyTable& table_;
  const Module& module_;
  const detail::RowType& rowType_;
  JsonReader json_;
  std::optional<std::int64_t> key_;
  std::string_view field_;
  std::vector<bool> filled_;
};

AnyTable::AnyTable(const Module& module) : module_(module) {}

AnyTable::~AnyTable() {
  for (const void* row : rows_) rowType(module_).deleteRow(const_cast<void*>(row));
}

std::unique_ptr<AnyTable> AnyTable::parse(const Module& module, std::string json) {
  // Made before the table takes any memory: with none left, it could not be made when it is needed.
  const TableError noMemory{
      std::string{module.path} + ".json: the system has no memory left for the table, which may take up to " +
      std::to_string(kMemoryPerFileByte) + " times the file's " + std::to_string(json.size()) + " bytes"};
  // The hashes of the rows' maps and of their index mix in a secret, drawn here where a failure can be told: a map
  // calls its hash where nothing may be thrown. A `Tables` has drawn it before it read the file.
  try {
    detail::hashSecret();
  } catch (const std::system_error& error) {
    throw TableError{std::string{module.path}.append(".json").append(detail::kNoRandomBytes) + ": " +
                     detail::systemReason(error.code().value())};
  }
  try {
    // More room than a table keeps goes back now, for a copy of the file's size, before the table takes any memory.
    if (json.capacity() - json.size() > kSpareRoomKept) json = std::string{json};
    std::unique_ptr<AnyTable> table = rowType(module).newTable();
    table->json_ = std::move(json);
    Loader{*table}.run();
    return table;
  } catch (const std::bad_alloc&) {
    // The table, and what it had taken, is given back by now.
    throw TableError{noMemory};
  }
}

std::optional<Value> AnyTable::field(std::int64_t key, std::string_view name) const {
  void* const row = findRow(key);
  const auto columns = rowType(module_).columns;
  const std::size_t index = rowsAreMaps(module_) ? 0 : columnIndex(columns, name);
  if (!row || index == columns.size()) return std::nullopt;
  const Column& column = columns[index];
  return column.type->value(column.cell(row), name);
}

}  // namespace korvath::config
