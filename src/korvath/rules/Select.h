#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "korvath/config/Table.h"

// Picking rows out of a table, and putting them in order.

namespace korvath::rules {

/// Rows of a table, none of them null. They live as long as their table.
template <class Row>
using Rows = std::vector<const Row*>;

/// The rows that `wanted` accepts, by ascending key.
template <class Row, class Predicate>
Rows<Row> rowsWhere(const config::Table<Row>& table, Predicate wanted) {
  Rows<Row> rows;
  for (const Row& row : table) {
    if (wanted(row)) rows.push_back(&row);
  }
  return rows;
}

/// The rows whose `column` holds `value`, by ascending key.
template <class Row>
Rows<Row> rowsWith(const config::Table<Row>& table, std::int64_t Row::*column, std::int64_t value) {
  return rowsWhere(table, [&](const Row& row) { return row.*column == value; });
}

template <class Row>
Rows<Row> allRows(const config::Table<Row>& table) {
  return rowsWhere(table, [](const Row&) { return true; });
}

/// The rows of `keys`, in that order. A key without a row is passed over.
template <class Row, class Keys>
Rows<Row> rowsOfKeys(const config::Table<Row>& table, const Keys& keys) {
  Rows<Row> rows;
  for (const std::int64_t key : keys) {
    if (const Row* row = table.find(key)) rows.push_back(row);
  }
  return rows;
}

/// By ascending `column`; rows that tie keep their order.
template <class Row>
Rows<Row> sortedBy(Rows<Row> rows, std::int64_t Row::*column) {
  std::stable_sort(rows.begin(), rows.end(), [&](const Row* a, const Row* b) { return a->*column < b->*column; });
  return rows;
}

/// The first row by key that `wanted` accepts, or null.
template <class Row, class Predicate>
const Row* firstRowWhere(const config::Table<Row>& table, Predicate wanted) {
  const auto found = std::find_if(table.begin(), table.end(), wanted);
  return found == table.end() ? nullptr : &*found;
}

/// The first row by key whose `column` holds `value`, or null.
template <class Row>
const Row* firstRowWith(const config::Table<Row>& table, std::int64_t Row::*column, std::int64_t value) {
  return firstRowWhere(table, [&](const Row& row) { return row.*column == value; });
}

/// The row with the highest `column`, and the last of those that tie; null if there are no rows.
template <class Row>
const Row* highestBy(const Rows<Row>& rows, std::int64_t Row::*column) {
  return rows.empty() ? nullptr : sortedBy(rows, column).back();
}

}  // namespace korvath::rules
