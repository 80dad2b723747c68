#include "korvath/config/Tables.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "korvath/config/JsonReader.h"
#include "korvath/config/KeyHash.h"
#include "korvath/config/ReadFile.h"

namespace korvath::config {

FileReader directory(std::filesystem::path root) {
  return [root = std::move(root)](const std::string& path) {
    const std::filesystem::path file = root / path;
    // The system ends a path at its first NUL, and would read another file than the one asked for.
    if (root.native().find('\0') != std::string::npos) {
      throw detail::cannotRead(file, "the root has a NUL byte, at which the system would end its path");
    }
    if (path.find('\0') != std::string::npos) {
      throw detail::cannotRead(file, "its path has a NUL byte, at which the system would end it");
    }
    const auto outOfTheRoot = [&](const std::string& how) {
      return detail::cannotRead(file, "its path " + how + ", and a table file is read only under the root " +
                                          detail::quoted(root.string(), std::string_view::npos));
    };
    // Judged on the path as given, not on where links lead: a folder under the root may be a link, as the root may be.
    // By its bytes, as the system reads them: libc++ makes each part of a `std::filesystem::path` in a `noexcept`
    // function that allocates for a part of more than 22 bytes, so that a refused allocation there would end the
    // process.
    const std::string_view under{path};
    if (under.starts_with('/')) throw outOfTheRoot("is absolute");
    for (std::size_t start = 0; start <= under.size();) {
      const std::size_t end = std::min(under.find('/', start), under.size());
      if (under.substr(start, end - start) == "..") throw outOfTheRoot("steps up with \"..\"");
      start = end + 1;
    }
    return detail::readFile(file, kLargestTableFile);
  };
}

namespace {

/// The errors of a load that the system may leave without what it needs, memory or random bytes, made before any step
/// that may need them: with no memory left, they could not be made when they are needed.
struct Shortages {
  explicit Shortages(const std::string& file)
      : ofRandomBytes{std::string{file}.append(detail::kNoRandomBytes)},
        toRead{file + ": the system has no memory left to read the file"},
        forTable{file + ": the system has no memory left for the table"},
        toKeep{file + ": the system has no memory left to keep the table"} {}

  TableError ofRandomBytes;
  TableError toRead;
  TableError forTable;
  TableError toKeep;
};

/// `made`, with the system's reason for `error` after it, where the system has the memory for that text.
TableError withReason(const TableError& made, int error) {
  try {
    return TableError{std::string{made.what()} + ": " + detail::systemReason(error)};
  } catch (const std::bad_alloc&) {
    return made;
  }
}

}  // namespace

Tables::Tables(FileReader readFile)
    : readFile_(std::move(readFile)),
      noMemory_("the system has no memory left to load a table, nor to name its file") {}

const AnyTable& Tables::load(std::string_view path) const {
  const Module* module = Module::find(path);
  if (!module) {
    // Its text takes memory too, and where there is none, the error made with the `Tables` stands for it.
    try {
      throw TableError{"there is no table module " + detail::quoted(path)};
    } catch (const std::bad_alloc&) {
      throw noMemory_;
    }
  }
  return load(*module);
}

const AnyTable& Tables::load(const Module& module) const {
  // `find` and not `operator[]`, which is not among the members that threads may call at once.
  if (const auto found = loaded_.find(&module); found != loaded_.end()) return *found->second;
  // Each step that may find no memory says so by the file's name, where the system had the memory to write it.
  std::string file;
  std::optional<Shortages> shortage;
  try {
    file = std::string{module.path} + ".json";
    shortage.emplace(file);
  } catch (const std::bad_alloc&) {
    throw noMemory_;
  }
  // The hashes of the tables' keys mix in a secret, drawn by the first load that the system gives random bytes for,
  // here, where a failure can be told: a map calls its hash where nothing may be thrown.
  try {
    detail::hashSecret();
  } catch (const std::system_error& error) {
    throw withReason(shortage->ofRandomBytes, error.code().value());
  } catch (const std::bad_alloc&) {
    // Not even the system's error could be made.
    throw shortage->ofRandomBytes;
  }
  std::string bytes;
  try {
    bytes = readFile_(file);
  } catch (const std::bad_alloc&) {
    // The reader's own memory, which it has given back by now; the table's is `parse`'s to tell of.
    throw shortage->toRead;
  }
  std::unique_ptr<AnyTable> table;
  try {
    table = AnyTable::parse(module, std::move(bytes));
  } catch (const std::bad_alloc&) {
    // `parse` found no memory even for the text of its own error, which says more.
    throw shortage->forTable;
  }
  try {
    return *loaded_.emplace(&module, std::move(table)).first->second;
  } catch (const std::bad_alloc&) {
    // `emplace` leaves the map as it was, and the table is given back with `table` or with the node that held it.
    throw shortage->toKeep;
  }
}

}  // namespace korvath::config
