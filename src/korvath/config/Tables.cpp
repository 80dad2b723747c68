#include "korvath/config/Tables.h"

#include <new>
#include <utility>

#include "korvath/config/JsonReader.h"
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
    // Judged on the path as given, not on where links lead: a folder under the root may be a link, as the root may be.
    const std::filesystem::path under{path};
    const auto outOfTheRoot = [&](const std::string& how) {
      return detail::cannotRead(file, "its path " + how + ", and a table file is read only under the root " +
                                          detail::quoted(root.string(), std::string_view::npos));
    };
    if (under.has_root_path()) throw outOfTheRoot("is absolute");
    for (const std::filesystem::path& part : under) {
      if (part == "..") throw outOfTheRoot("steps up with \"..\"");
    }
    return detail::readFile(file, kLargestTableFile);
  };
}

const AnyTable& Tables::load(std::string_view path) const {
  const Module* module = Module::find(path);
  if (!module) throw TableError{"there is no table module " + detail::quoted(path)};
  return load(*module);
}

const AnyTable& Tables::load(const Module& module) const {
  // `find` and not `operator[]`, which is not among the members that threads may call at once.
  if (const auto found = loaded_.find(&module); found != loaded_.end()) return *found->second;
  // Each step that may find no memory says so by the file's name, made anew, as it may have been the step that failed.
  const auto noMemoryLeft = [&](const char* to) {
    return TableError{std::string{module.path} + ".json: the system has no memory left " + to};
  };
  std::string bytes;
  try {
    bytes = readFile_(std::string{module.path} + ".json");
  } catch (const std::bad_alloc&) {
    // The reader's own memory, which it has given back by now; the table's is `parse`'s to tell of.
    throw noMemoryLeft("to read the file");
  }
  std::unique_ptr<AnyTable> table = AnyTable::parse(module, std::move(bytes));
  try {
    return *loaded_.emplace(&module, std::move(table)).first->second;
  } catch (const std::bad_alloc&) {
    // `emplace` leaves the map as it was, and the table is given back with `table` or with the node that held it.
    throw noMemoryLeft("to keep the table");
  }
}

}  // namespace korvath::config
