#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Schema.h"
#include "Utf8.h"

namespace schemac {

// What an error quotes, even a path, is escaped where it would show nothing, move the text around it or not be UTF-8.

inline std::string describe(const Location& where) {
  return escaped(where.file) + ":" + std::to_string(where.line) + ":" + std::to_string(where.column);
}

inline std::string quote(std::string_view name) { return "'" + escaped(name) + "'"; }

/// Collects every error of a run, each as `file:line:column: error: ...`.
class Diagnostics {
 public:
  void error(const Location& where, const std::string& what) {
    const std::string text = describe(where) + ": error: " + what;
    // The tables of a family share their fields, and so their errors.
    if (told_.insert(text).second) errors_.push_back(text);
  }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<std::string> errors_;
  /// The same, to find one of many thousands at once.
  std::set<std::string> told_;
};

}  // namespace schemac
