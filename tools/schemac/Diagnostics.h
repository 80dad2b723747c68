#pragma once

#include <string>
#include <vector>

#include "Schema.h"

namespace schemac {

inline std::string describe(const Location& where) {
  return where.file + ":" + std::to_string(where.line) + ":" + std::to_string(where.column);
}

inline std::string quote(const std::string& name) { return "'" + name + "'"; }

/// Collects every error of a run, each as `file:line:column: error: ...`.
class Diagnostics {
 public:
  void error(const Location& where, const std::string& what) {
    errors_.push_back(describe(where) + ": error: " + what);
  }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<std::string> errors_;
};

}  // namespace schemac
