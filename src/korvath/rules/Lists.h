#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

#include "korvath/config/Family.h"

// Reading the lists and the numbered columns of a row. The two are read alike: a list is numbered from 1.

namespace korvath::rules {

/// A copy of what a lookup found; none if it found nothing.
template <class T>
std::optional<T> copyOf(const T* found) {
  return found ? std::optional{*found} : std::nullopt;
}

/// Null for a number that the list or the columns do not have.
template <class T>
const T* atNumber(const std::vector<T>& list, std::int64_t number) {
  return number >= 1 && number <= std::ssize(list) ? &list[static_cast<std::size_t>(number - 1)] : nullptr;
}

/// A `config::Family`, or a `config::FamilyView`.
template <class Columns>
concept FamilyOrView = requires(const Columns& columns, std::int64_t number) {
  typename Columns::Member;
  columns.find(number);
};

template <FamilyOrView Columns>
auto atNumber(const Columns& columns, std::int64_t number) {
  return columns.find(number);
}

/// For a list that holds one element for all turns, or one for each in turn. Turns count from 1.
template <class T>
const T* atTurn(const std::vector<T>& list, std::int64_t turn) {
  return atNumber(list, list.size() == 1 && turn > 1 ? 1 : turn);
}

/// The element at `place` of the list with that number; null if there is none.
template <FamilyOrView Lists>
auto inNumberedList(const Lists& lists, std::int64_t number, std::int64_t place) {
  const auto* list = lists.find(number);
  return list ? atNumber(*list, place) : nullptr;
}

/// Of things that were made from numbered columns, the first with that `number`.
template <class T>
std::optional<T> withNumber(const std::vector<T>& made, std::int64_t number) {
  for (const T& one : made) {
    if (one.number == number) return one;
  }
  return std::nullopt;
}

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

/// Each value once, at its first place.
template <class T>
std::vector<T> eachOnce(const std::vector<T>& list) {
  std::vector<T> once;
  for (const T& value : list) {
    if (!contains(once, value)) once.push_back(value);
  }
  return once;
}

/// What `make`, a function or a member, gives for each element of a list or each row of a table.
template <class Elements, class Make>
auto mapped(const Elements& elements, Make make) {
  std::vector<std::remove_cvref_t<decltype(std::invoke(make, *elements.begin()))>> made;
  made.reserve(elements.size());
  for (const auto& element : elements) made.push_back(std::invoke(make, element));
  return made;
}

template <class T>
std::vector<std::int64_t> numbersOf(const std::vector<T>& list) {
  std::vector<std::int64_t> numbers;
  while (numbers.size() < list.size()) numbers.push_back(std::ssize(numbers) + 1);
  return numbers;
}

template <FamilyOrView Columns>
std::vector<std::int64_t> numbersOf(const Columns& columns) {
  return mapped(columns, &Columns::Member::number);
}

/// `make(number, cells...)` for every number that all the families and lists have, so none is read past its end.
template <class Make, class First, class... Others>
auto zip(Make make, const First& first, const Others&... others) {
  std::vector<decltype(make(std::int64_t{}, *atNumber(first, 0), *atNumber(others, 0)...))> made;
  for (const std::int64_t number : numbersOf(first)) {
    if ((atNumber(others, number) && ...)) {
      made.push_back(make(number, *atNumber(first, number), *atNumber(others, number)...));
    }
  }
  return made;
}

/// The cell that goes, by number, with the first of `keys` that `wanted` accepts; null if there is none.
template <class Keys, class Cells, class Predicate>
auto besideFirst(const Keys& keys, const Cells& cells, Predicate wanted) -> decltype(atNumber(cells, 0)) {
  for (const std::int64_t number : numbersOf(keys)) {
    if (wanted(*atNumber(keys, number))) return atNumber(cells, number);
  }
  return nullptr;
}

/// The same for the first that equals `key`.
template <class Keys, class Cells>
auto besideKey(const Keys& keys, const Cells& cells, std::int64_t key) {
  return besideFirst(keys, cells, [&](std::int64_t each) { return each == key; });
}

}  // namespace korvath::rules
