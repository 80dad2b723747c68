#include "Compiler.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "Checks.h"
#include "Diagnostics.h"
#include "EmitTables.h"
#include "EmitWire.h"
#include "Folder.h"
#include "Parser.h"
#include "Utf8.h"

namespace schemac {
namespace {

namespace fs = std::filesystem;

/// The record, in the output folder, of the files that runs of schemac wrote there: a line that says what it is, then
/// each file's path from the folder, a path a line, in order.
constexpr std::string_view kRecordName = ".schemac-written";
constexpr std::string_view kRecordHeading =
    "# The files that schemac generated in this folder, each removed by the first run that no longer writes it.\n";

/// Whether `path` names a file inside the folder, from it, and stands on a line of the record apart from its heading:
/// no part of it is empty, `.` or `..`, and it holds no control character, nor a separator or a drive of another
/// system.
bool isRecordable(std::string_view path) {
  if (path.empty() || path.front() == '#') return false;
  for (const char letter : path) {
    const auto byte = static_cast<unsigned char>(letter);
    if (byte < 0x20 || byte == 0x7F || letter == '\\' || letter == ':') return false;
  }
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == path.size()) return true;
    start = end + 1;
  }
}

/// What the record says that earlier runs wrote, passing over any line that names no file inside the folder. With no
/// record, as in a folder of a schemac that kept none, nothing; nor where anything but a regular file stands there. A
/// record that cannot be read is an error, as the run would then forget every file in it.
std::set<std::string> readRecord(const Folder& folder) {
  std::set<std::string> recorded;
  const std::optional<std::string> text = folder.readPlain(std::string{kRecordName});
  if (!text) return recorded;
  // Split by hand, where a stream would take a failure to allocate for the end of the record.
  const std::string_view lines{*text};
  for (std::size_t start = 0; start < lines.size();) {
    const std::size_t end = std::min(lines.find('\n', start), lines.size());
    const std::string_view line = lines.substr(start, end - start);
    if (isRecordable(line)) recorded.emplace(line);
    start = end + 1;
  }
  return recorded;
}

/// Replaces the record by one of `paths` at once, so that a run cut off at any moment leaves the old record or the
/// new one.
void writeRecord(const Folder& folder, const std::set<std::string>& paths) {
  std::string text{kRecordHeading};
  for (const std::string& path : paths) text += path + '\n';
  folder.update(std::string{kRecordName}, text);
}

/// Updates `file` below `root`, the folder at `folder`, making the folders on its way that are missing, and refusing
/// anything else that stands for one of them.
void updateBelow(const Folder& root, const fs::path& folder, const CppFile& file) {
  const fs::path path{file.path()};
  const fs::path shown = folder / path;
  std::optional<Folder> below;  // the folder reached so far, where it is not `root`
  for (auto part = path.begin(); std::next(part) != path.end(); ++part) {
    below = (below ? *below : root).child(part->string(), shown);
  }
  (below ? *below : root).update(path.filename().string(), file.text());
}

/// Calls `reached` with the folder that holds the last part of `path`, reached from `root` through the folders on its
/// way, each held open as it is looked at, and with that part. Where one of them is missing, a link or not a folder, it
/// calls nothing, as no file of the output folder stands there; so too where the system refuses a part of `path` as
/// longer than a file system allows.
template <typename Reached>
void reach(const Folder& root, const fs::path& path, const Reached& reached) {
  std::optional<Folder> below;  // the folder reached so far, where it is not `root`
  for (auto part = path.begin(); std::next(part) != path.end(); ++part) {
    below = (below ? *below : root).existing(part->string());
    if (!below) return;
  }
  reached(below ? *below : root, path.filename().string());
}

/// Which file `path` below `root` is, where a regular file stands there, reached through folders alone.
std::optional<FileIdentity> identity(const Folder& root, const fs::path& path) {
  std::optional<FileIdentity> found;
  reach(root, path, [&](const Folder& folder, const std::string& name) { found = folder.plainFile(name); });
  return found;
}

/// A name as a file system that ignores case sees it.
std::string folded(std::string path) {
  for (char& letter : path) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return path;
}

}  // namespace

Result compile(const std::vector<Source>& sources) {
  Diagnostics diagnostics;
  std::vector<SchemaFile> files;
  files.reserve(sources.size());
  for (const Source& source : sources) files.push_back(parse(source.path, source.text, diagnostics));
  const Catalogue catalogue{std::move(files)};
  check(catalogue, diagnostics);
  if (!diagnostics.errors().empty()) return {{}, diagnostics.errors()};

  Result result{emitWire(catalogue), {}};
  for (CppFile& file : emitTables(catalogue)) result.files.push_back(std::move(file));
  return result;
}

std::string readFile(const std::filesystem::path& path) { return readWhole(path); }

void updateFile(const std::filesystem::path& path, const std::string& text) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path{"."};
  fs::create_directories(folder);
  Folder{folder}.update(path.filename().string(), text);
}

void writeFiles(const fs::path& folder, const std::vector<CppFile>& files) {
  std::set<std::string> writing;
  for (const CppFile& file : files) {
    if (!isRecordable(file.path())) {
      throw std::runtime_error{"cannot record " + escaped(file.path()) + " as a file inside the output folder"};
    }
    writing.insert(file.path());
  }
  fs::create_directories(folder);
  const Folder root{folder};
  const std::set<std::string> recorded = readRecord(root);
  std::set<std::string> either = recorded;
  either.insert(writing.begin(), writing.end());
  // First, so that a run cut off as it writes leaves a record of all that it may have written.
  writeRecord(root, either);
  for (const CppFile& file : files) updateBelow(root, folder, file);

  std::map<std::string, std::string> writingByFolded;
  for (const std::string& path : writing) writingByFolded.emplace(folded(path), path);
  for (const std::string& path : recorded) {
    if (writing.contains(path)) continue;
    // The file is looked at and removed in one folder held open, so that another who puts a link in place of a folder
    // on its way meanwhile cannot lead the removal out of the output folder.
    reach(root, path, [&](const Folder& holder, const std::string& name) {
      const std::optional<FileIdentity> file = holder.plainFile(name);
      if (!file) return;
      // Where case is ignored, a file keeps the case in which it was first written, and this run has just written it.
      const auto renamed = writingByFolded.find(folded(path));
      if (renamed != writingByFolded.end() && identity(root, renamed->second) == *file) return;
      holder.remove(name);
    });
  }
  writeRecord(root, writing);
}

std::vector<std::string> schemaPaths(const std::vector<std::string>& arguments) {
  std::vector<std::string> paths;
  for (const std::string& argument : arguments) {
    if (!argument.starts_with('@')) {
      paths.push_back(argument);
      continue;
    }
    // A line ends in LF, CRLF or a lone CR, as in a schema.
    const std::string list = argument.substr(1);
    const std::string text = readFile(list);
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
      const std::string_view line = std::string_view{text}.substr(start, end - start);
      ++number;
      // The system ends a path at its first NUL, and would read another file than the one named. Looked for in the
      // line alone, so that a list is read once whatever its length.
      if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos) {
        throw PlacedError{describe({list, number, static_cast<int>(nul) + 1}) +
                          ": error: the path has a NUL byte, at which the system would end it"};
      }
      if (!line.empty()) paths.emplace_back(line);
      start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
  }
  // A run of no schema would remove every file that an earlier run generated from one.
  if (paths.empty()) {
    throw std::runtime_error{"no schema file to compile" +
                             (arguments.empty() ? "" : ": " + escaped(join(arguments, ", ")) + " names none")};
  }
  return paths;
}

}  // namespace schemac
