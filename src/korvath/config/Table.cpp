#include "korvath/config/Table.h"

#include <algorithm>
#include <utility>

#include "korvath/config/JsonReader.h"

namespace korvath::config {
namespace {

using detail::Column;
using detail::JsonError;
using detail::JsonReader;
using detail::Layout;
using detail::quoted;
using detail::rowType;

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
    } catch (const JsonError& error) {
      throw TableError{std::string{module_.path} + ".json:" + std::to_string(error.line()) + ":" +
                       std::to_string(error.column()) + ": " + context(error.part()) + error.what()};
    }
  }

 private:
  void readRow(std::int64_t key) {
    key_ = key;
    std::unique_ptr<void, void (*)(void*)> row{rowType_.newRow(key), rowType_.deleteRow};
    if (rowsAreMaps(module_)) {
      readCell(rowType_.columns.front(), row.get());
    } else {
      readFields(row.get());
    }
    if (table_.rowsByKey_.insert_or_assign(key, std::move(row)).second) table_.keys_.push_back(key);
    key_.reset();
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
AnyTable::~AnyTable() = default;

std::unique_ptr<AnyTable> AnyTable::parse(const Module& module, std::string json) {
  std::unique_ptr<AnyTable> table = rowType(module).newTable();
  table->json_ = std::move(json);
  Loader{*table}.run();

  std::sort(table->keys_.begin(), table->keys_.end());
  table->rows_.reserve(table->size());
  for (const std::int64_t key : table->keys_) table->rows_.push_back(table->findRow(key));
  return table;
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
