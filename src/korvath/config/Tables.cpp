#include "korvath/config/Tables.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "korvath/config/JsonReader.h"

namespace korvath::config {

FileReader directory(std::filesystem::path root) {
  return [root = std::move(root)](const std::string& path) {
    const std::filesystem::path file = root / path;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw TableError{"cannot read " + file.string() + ": " + error.message()};
    if (size > kLargestTableFile) {
      throw TableError{"cannot read " + file.string() + ": its " + std::to_string(size) +
                       " bytes are more than a table file may have, " + std::to_string(kLargestTableFile)};
    }

    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::ifstream in{file, std::ios::binary};
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) throw TableError{"cannot read " + file.string()};
    return bytes;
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
  std::unique_ptr<AnyTable> table = AnyTable::parse(module, readFile_(std::string{module.path} + ".json"));
  return *loaded_.emplace(&module, std::move(table)).first->second;
}

}  // namespace korvath::config
