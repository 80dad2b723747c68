#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "korvath/config/Family.h"
#include "korvath/config/KeyHash.h"
#include "korvath/config/Value.h"

// What the generated rows are made of. Each table of the schemas has a row struct of its own, a plain struct. Its
// table owns the rows and never changes them once loaded; their strings point into the table's memory, and a `Family`
// that a row gives refers to its cells. Any number of threads may read a row at once, as they may its table.

namespace korvath::config {

namespace detail {
class JsonReader;
}  // namespace detail
class Module;

/// The twin of a display text: the key of its translations in `PZdescCfg`, or 0 for none.
struct TextId {
  std::int64_t value = 0;

  explicit operator bool() const { return value != 0; }
  bool operator==(const TextId&) const = default;
};

/// A cell in which it matters whether the number was written as an integer or as a real.
using Number = std::variant<std::int64_t, double>;

}  // namespace korvath::config
