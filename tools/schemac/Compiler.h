#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "CppFile.h"

namespace schemac {

struct Source {
  std::string path;
  std::string text;
};

/// Either the generated files or the errors.
struct Result {
  std::vector<CppFile> files;
  std::vector<std::string> errors;
};

/// Parses, checks and emits.
Result compile(const std::vector<Source>& sources);

/// These two throw `std::runtime_error` when the file system fails them.
std::string readFile(const std::filesystem::path& path);
/// Leaves a file that already holds `text` untouched, so that the build does not compile it again.
void updateFile(const std::filesystem::path& path, const std::string& text);

}  // namespace schemac
