#pragma once

#include <filesystem>
#include <stdexcept>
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
///
/// The bytes of the schema or list file `path`, following a link, and of a named pipe, such as a shell's `<(...)`, what
/// its writer writes. A folder is refused, and a path with a NUL byte, at which the system would end it and read
/// another file; so is a file that fails as it is read, so that no part of one is compiled as the whole: each with an
/// error that names the path and why.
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
/// path that leads out of it, or one that the system refuses, as too long or with a part too long. A record that
/// cannot be read stops the run with an error, as it would forget every file in it. It follows no link below `folder`
/// (a link that is `folder` itself, or above it, is the caller's, and followed): it stops, with an error that names the
/// file and the link, at a file whose way passes through a link, so that no link leads it to open or write anything
/// outside `folder`. It reaches a recorded file to remove through the folders on its way, each held open, and looks at
/// the file and removes it in the last of them: so no link leads it to remove a file outside `folder`, nor one that it
/// would reach through a link, and it leaves and forgets a link or a folder that stands in a recorded file's place as
/// it looks. Should a link take the file's place after the look, the link goes, as the system's removal follows none,
/// and what it leads to stays. A folder that another moves meanwhile, from elsewhere into the place of one of
/// `folder`'s or out of `folder`, takes the run's writes and removals in it wherever it then stands: the system
/// refuses that move to whoever cannot write in both places, and so the move gains no one a right that they lacked.
/// Where it cannot open a folder on a recorded file's way, or look at or remove the file, for any other reason, it
/// stops with an error that names what failed, and the record keeps the file. A file whose name differs from one of
/// this run only in case is removed unless it is that file, as where the file system ignores case. Runs into one folder
/// at once may share it: each writes under temporary names of its own, and where they write the same files, each file
/// ends whole.
void writeFiles(const std::filesystem::path& folder, const std::vector<CppFile>& files);
/// An error at a place in a file that a run reads, whose text gives the place as the errors of `compile` do:
/// `file:line:column: error: ...`, with the file's path escaped.
class PlacedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The arguments that name schema files, where `@list` stands for the paths in the file `list`, one a line, each
/// ending in LF, CRLF or a lone CR. Throws `std::runtime_error` where they name none: such a run would remove every
/// file that an earlier one generated from a schema file. Throws a `PlacedError` at the first NUL byte in a line of a
/// list, at which the system would end the path and read another file.
std::vector<std::string> schemaPaths(const std::vector<std::string>& arguments);

}  // namespace schemac
