#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// What a table gives for a field read by its name. A `Value` owns its list, and its strings stay valid as long as the
// table that gave it. Threads share one as a standard value type: any number may read it at once, and a change needs
// it alone.

namespace korvath::config {

/// A cell of any shape: an integer, a real, a string or a list of values. A string points into its table's memory.
class Value {
 public:
  using List = std::vector<Value>;

  Value() = default;
  explicit Value(std::int64_t integer) : content_(integer) {}
  explicit Value(double real) : content_(real) {}
  explicit Value(std::string_view string) : content_(string) {}
  explicit Value(List list) : content_(std::move(list)) {}

  /// Each gives the content if it is of that kind, else null.
  const std::int64_t* integer() const { return std::get_if<std::int64_t>(&content_); }
  const double* real() const { return std::get_if<double>(&content_); }
  const std::string_view* string() const { return std::get_if<std::string_view>(&content_); }
  const List* list() const { return std::get_if<List>(&content_); }

  bool operator==(const Value& other) const { return content_ == other.content_; }

 private:
  std::variant<std::int64_t, double, std::string_view, List> content_;
};

}  // namespace korvath::config
