#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "korvath/config/rows/Shapes.h"
#include "korvath/rules/Select.h"

// Tables spell the same few ideas in many ways. Each idea of the activities has a header in activity/, which lists the
// tables that have it and which of their columns play which role. These are the tools for writing such a list.

namespace korvath::rules {

/// For tables that spell an idea alike.
template <class Row, class... Candidates>
concept OneOf = (std::same_as<Row, Candidates> || ...);

// Numbered columns and the elements of a list are read alike: a list is numbered from 1.

template <class T>
const T* numbered(const config::Family<T>& columns, std::int64_t number) {
  return columns.find(number);
}

template <class T>
const T* numbered(const std::vector<T>& list, std::int64_t number) {
  return atPlace(list, number);
}

template <class T>
std::vector<std::int64_t> numbersOf(const config::Family<T>& columns) {
  std::vector<std::int64_t> numbers;
  for (const auto& member : columns) numbers.push_back(member.number);
  return numbers;
}

template <class T>
std::vector<std::int64_t> numbersOf(const std::vector<T>& list) {
  std::vector<std::int64_t> numbers;
  while (numbers.size() < list.size()) numbers.push_back(std::ssize(numbers) + 1);
  return numbers;
}

/// The element at `place` of the list with that number; null if there is none.
template <class T>
const T* inNumberedList(const config::Family<std::vector<T>>& lists, std::int64_t number, std::int64_t place) {
  const std::vector<T>* list = lists.find(number);
  return list ? atPlace(*list, place) : nullptr;
}

/// The cell that goes, by number, with the first of `keys` that equals `key`; null if there is none.
template <class Keys, class Cells>
auto besideKey(const Keys& keys, const Cells& cells, std::int64_t key) -> decltype(numbered(cells, 0)) {
  for (const std::int64_t number : numbersOf(keys)) {
    if (*numbered(keys, number) == key) return numbered(cells, number);
  }
  return nullptr;
}

/// `make(number, cells...)` for every number that all the families and lists have, so none is read past its end.
template <class Make, class First, class... Others>
auto zip(Make make, const First& first, const Others&... others) {
  std::vector<decltype(make(std::int64_t{}, *numbered(first, 0), *numbered(others, 0)...))> made;
  for (const std::int64_t number : numbersOf(first)) {
    if ((numbered(others, number) && ...)) {
      made.push_back(make(number, *numbered(first, number), *numbered(others, number)...));
    }
  }
  return made;
}

/// `make(row)` for every row, by ascending key: for the tables that hold one step, band or offer a row.
template <class Make, class Row>
auto perRow(Make make, const config::Table<Row>& table) {
  std::vector<std::invoke_result_t<Make, const Row&>> made;
  for (const Row& row : table) made.push_back(make(row));
  return made;
}

/// Of things that were made from numbered columns, the first with that `number`.
template <class T>
std::optional<T> withNumber(const std::vector<T>& made, std::int64_t number) {
  for (const T& one : made) {
    if (one.number == number) return one;
  }
  return std::nullopt;
}

// The ways in which a table writes what it grants or costs.

inline config::Bundle asBundle(const config::Bundle& bundle) { return bundle; }
inline config::Bundle asBundle(config::ItemPair pair) { return {pair}; }
inline config::Bundle asBundle(const std::optional<config::ItemPair>& pair) {
  return pair ? asBundle(*pair) : config::Bundle{};
}

}  // namespace korvath::rules
