#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "korvath/config/JsonReader.h"
#include "korvath/config/KeyHash.h"
#include "korvath/config/Row.h"

// For each type of cell, `readCell` fills it from JSON and `toValue` gives it as a `Value`. The schema compiler adds
// the same two for every tuple.

namespace korvath::config::detail {

inline void readCell(JsonReader& json, std::int64_t& cell) { cell = json.readInteger(); }
inline void readCell(JsonReader& json, double& cell) { cell = json.readReal(); }
inline void readCell(JsonReader& json, Number& cell) { cell = json.readNumber(); }
inline void readCell(JsonReader& json, std::string_view& cell) { cell = json.readString(); }
inline void readCell(JsonReader& json, TextId& cell) { cell.value = json.readInteger(); }
inline void readCell(JsonReader& json, Value& cell) { cell = json.readValue(); }

inline Value toValue(std::int64_t cell) { return Value{cell}; }
inline Value toValue(double cell) { return Value{cell}; }
inline Value toValue(const Number& cell) {
  return std::visit([](auto number) { return Value{number}; }, cell);
}
inline Value toValue(std::string_view cell) { return Value{cell}; }
inline Value toValue(TextId cell) { return Value{cell.value}; }
inline Value toValue(const Value& cell) { return cell; }

// Optional tuples: `[]` is none.

template <class Tuple>
void readCell(JsonReader& json, std::optional<Tuple>& cell) {
  if (!json.skipEmptyArray()) readCell(json, cell.emplace());
}

template <class Tuple>
Value toValue(const std::optional<Tuple>& cell) {
  return cell ? toValue(*cell) : Value{Value::List{}};
}

// Lists.

template <class T>
void readCell(JsonReader& json, std::vector<T>& cell) {
  json.beginArray();
  while (json.nextElement()) {
    json.makeRoom(cell);
    readCell(json, cell.emplace_back());
  }
}

template <class T>
Value toValue(const std::vector<T>& cell) {
  Value::List list;
  list.reserve(cell.size());
  for (const T& element : cell) list.push_back(toValue(element));
  return Value{std::move(list)};
}

// Tuples. The generated code wraps the elements that may be left out at the end in `Omissible`.

template <class Optional>
struct Omissible {
  Optional& element;
};
template <class Optional>
Omissible(Optional&) -> Omissible<Optional>;

class TupleReader {
 public:
  explicit TupleReader(JsonReader& json) : json_(json) { json_.beginArray(); }

  template <class T>
  void read(T& element) {
    if (!next()) json_.fail("the tuple has too few elements");
    readCell(json_, element);
  }

  template <class Optional>
  void read(Omissible<Optional> last) {
    if (next()) readCell(json_, last.element.emplace());
  }

  void finish() {
    if (next()) json_.fail("the tuple has too many elements");
  }

 private:
  bool next() { return open_ = open_ && json_.nextElement(); }

  JsonReader& json_;
  bool open_ = true;
};

template <class... Elements>
void readTuple(JsonReader& json, Elements&&... elements) {
  TupleReader tuple{json};
  (tuple.read(std::forward<Elements>(elements)), ...);
  tuple.finish();
}

template <class T>
void appendElement(Value::List& list, const T& element) {
  list.push_back(toValue(element));
}

template <class Optional>
void appendElement(Value::List& list, Omissible<Optional> last) {
  if (last.element) list.push_back(toValue(*last.element));
}

template <class... Elements>
Value tupleValue(const Elements&... elements) {
  Value::List list;
  (appendElement(list, elements), ...);
  return Value{std::move(list)};
}

// Maps: a key written twice keeps the later value. An error in a value names its entry.

/// What `count` buckets of a map take: none for one, which the map holds in itself, or for none.
inline std::size_t bucketsCost(std::size_t count) { return count <= 1 ? 0 : blockCost(count * sizeof(void*)); }

/// Reads the entry of `key` into `cell`, and counts what the map then holds: the entry's node, with a link and the
/// key's hash beside the entry, unless the key was there already; and its buckets. Once it would hold more entries
/// than its load factor allows, a map moves to a little more than twice as many buckets (from none or one to 13 at
/// most at first), and holds the old ones beside them until it has moved: room for three times as many and 16 more is
/// counted while it may move, and then what it holds.
template <class Map>
void readEntry(JsonReader& json, Map& cell, typename Map::key_type key) {
  constexpr std::size_t kNodeCost = blockCost(sizeof(typename Map::value_type) + 2 * sizeof(void*));
  const std::size_t entries = cell.size();
  const std::size_t buckets = cell.bucket_count();
  const bool mayMove =
      entries == 0 || static_cast<float>(entries + 1) > cell.max_load_factor() * static_cast<float>(buckets);
  const std::size_t moving = mayMove ? bucketsCost(3 * buckets + 16) : 0;
  json.takeMemory(kNodeCost + moving);
  auto& value = cell[key];
  json.giveMemory((cell.size() == entries ? kNodeCost : 0) + moving);
  if (cell.bucket_count() != buckets) {
    json.takeMemory(bucketsCost(cell.bucket_count()));
    json.giveMemory(bucketsCost(buckets));
  }
  try {
    readCell(json, value = typename Map::mapped_type{});
  } catch (const JsonError& error) {
    if constexpr (std::is_same_v<typename Map::key_type, std::string_view>) {
      throw JsonError{error, "entry " + quoted(key)};
    } else {
      throw JsonError{error, "entry " + std::to_string(key)};
    }
  }
}

template <class T>
void readCell(JsonReader& json, KeyMap<std::int64_t, T>& cell) {
  json.beginObject();
  while (const auto key = json.nextIntegerKey()) readEntry(json, cell, *key);
}

template <class T>
void readCell(JsonReader& json, KeyMap<std::string_view, T>& cell) {
  json.beginObject();
  while (const auto key = json.nextKey()) readEntry(json, cell, *key);
}

template <class T>
std::optional<Value> entryValue(const KeyMap<std::string_view, T>& cell, std::string_view name) {
  const auto found = cell.find(name);
  return found == cell.end() ? std::nullopt : std::optional{toValue(found->second)};
}

template <class T>
std::optional<Value> entryValue(const KeyMap<std::int64_t, T>& cell, std::string_view name) {
  const auto key = parseInteger(name);
  const auto found = key ? cell.find(*key) : cell.end();
  return found == cell.end() ? std::nullopt : std::optional{toValue(found->second)};
}

}  // namespace korvath::config::detail
