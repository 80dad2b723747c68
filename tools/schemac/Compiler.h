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
/// Leaves a regular file that already holds `text` untouched, its time included, so that the build does not compile it
/// again. Else it writes `text` to a new file in the same folder, under a temporary name made for this call alone,
/// `.schemac-<process id>-<count>.new`, and renames that over `path`: so whatever stood there but a folder, a link or a
/// named pipe among them, is replaced, neither followed nor opened, and no reader sees a part of the file. A folder
/// there is refused with an error that names `path`. The folders of `path` are made where missing, and a link among
/// them is followed. A write cut off leaves the old file, or none, and may leave the temporary one.
void updateFile(const std::filesystem::path& path, const std::string& text);
/// Updates each file of a run under `folder`, as `updateFile` does, and removes there each file that an earlier run
/// wrote and this one does not, so that no one includes or installs what a schema file that is gone or renamed gave. It
/// knows those files by a record that it keeps in `folder`, `.schemac-written`, written before any file and again after
/// the last, each time whole or not at all, as `updateFile` writes a file, so that a run cut off at any moment leaves a
/// record of all that it wrote. So it removes no file that no run wrote, and in a folder with no record, such as one of
/// an older schemac, nothing; and it passes over and forgets a line of the record that names no file of `folder`: a
/// path that leads out of it, or one that the system refuses, as too long or with a part too long. It follows no link
/// below `folder` (a link that is `folder` itself, or above it, is the caller's, and followed): it stops, with an error
/// that names the file and the link, at a file whose way passes through a link, and opens or writes nothing outside
/// `folder`. It removes no link, nor a file that it would reach through one, and leaves and forgets a link or a folder
/// that has taken a recorded file's place. A file whose name differs from one of this run only in case is removed
/// unless it is that file, as where the file system ignores case. Runs into one folder at once may share it: each
/// writes under temporary names of its own, and where they write the same files, each file ends whole.
void writeFiles(const std::filesystem::path& folder, const std::vector<CppFile>& files);
/// The arguments that name schema files, where `@list` stands for the paths in the file `list`, one a line, each
/// ending in LF, CRLF or a lone CR. Throws `std::runtime_error` where they name none: such a run would remove every
/// file that an earlier one generated from a schema file.
std::vector<std::string> schemaPaths(const std::vector<std::string>& arguments);

}  // namespace schemac
