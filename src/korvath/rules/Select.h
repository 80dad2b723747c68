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

/// The element at a place counted from 1, as the tables count; null outside the list.
template <class T>
const T* atPlace(const std::vector<T>& list, std::int64_t place) {
  return place >= 1 && place <= std::ssize(list) ? &list[static_cast<std::size_t>(place - 1)] : nullptr;
}

}  // namespace korvath::rules
