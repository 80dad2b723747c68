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

/// These throw `std::runtime_error`, or `std::filesystem::filesystem_error`, when the file system fails them.
std::string readFile(const std::filesystem::path& path);
/// Leaves a file that already holds `text` untouched, so that the build does not compile it again.
void updateFile(const std::filesystem::path& path, const std::string& text);
/// Updates each file of a run under `folder`, and removes there what an earlier run generated from a schema file that
/// is gone or renamed, so that no one includes or installs it. Only a file that schemac generated, in a folder of
/// the files of single schema files, is removed.
void writeFiles(const std::filesystem::path& folder, const std::vector<CppFile>& files);
/// The arguments that name schema files, where `@list` stands for the paths in the file `list`, one a line.
std::vector<std::string> schemaPaths(const std::vector<std::string>& arguments);

}  // namespace schemac
