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
/// Updates each file of a run under `folder`, and removes there each file that an earlier run wrote and this one does
/// not, so that no one includes or installs what a schema file that is gone or renamed gave. It knows those files by a
/// record that it keeps in `folder`, `.schemac-written`, written before any file and again after the last, each time
/// whole or not at all, so that a run cut off at any moment leaves a record of all that it wrote. So it removes no
/// file that no run wrote, and in a folder with no record, such as one of an older schemac, nothing. It removes no
/// link, nor a file that it would reach through a link below `folder`, and leaves and forgets a link or a folder that
/// has taken a recorded file's place. A file whose name differs from one of this run only in case is removed unless it
/// is that file, as where the file system ignores case.
void writeFiles(const std::filesystem::path& folder, const std::vector<CppFile>& files);
/// The arguments that name schema files, where `@list` stands for the paths in the file `list`, one a line, each
/// ending in LF, CRLF or a lone CR. Throws `std::runtime_error` where they name none: such a run would remove every
/// file that an earlier one generated from a schema file.
std::vector<std::string> schemaPaths(const std::vector<std::string>& arguments);

}  // namespace schemac
