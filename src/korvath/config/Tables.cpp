#include "korvath/config/Tables.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include "korvath/config/JsonReader.h"

namespace korvath::config {
namespace {

/// Says what a file is that is not a regular one.
std::string notARegularFile(std::filesystem::file_type type) {
  const auto is = [](const char* kind) { return std::string{"it is "} + kind + ", not a regular file"; };
  switch (type) {
    case std::filesystem::file_type::directory:
      return is("a directory");
    case std::filesystem::file_type::fifo:
      return is("a named pipe");
    case std::filesystem::file_type::character:
      return is("a character device");
    case std::filesystem::file_type::block:
      return is("a block device");
    case std::filesystem::file_type::socket:
      return is("a socket");
    default:
      return "it is not a regular file";
  }
}

}  // namespace

FileReader directory(std::filesystem::path root) {
  return [root = std::move(root)](const std::string& path) {
    const std::filesystem::path file = root / path;
    // The root is the caller's, and may come from anywhere: its path is quoted as a name from a file is, yet whole.
    const auto cannotRead = [&](const std::string& why) {
      return TableError{"cannot read " + detail::quoted(file.string(), std::string_view::npos) + ": " + why};
    };

    // Asked before the file is opened: opening a named pipe waits for a writer, and a device may never end.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error) throw cannotRead(error.message());
    if (!std::filesystem::is_regular_file(status)) throw cannotRead(notARegularFile(status.type()));
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw cannotRead(error.message());
    if (size > kLargestTableFile) {
      throw cannotRead("its " + std::to_string(size) + " bytes are more than a table file may have, " +
                       std::to_string(kLargestTableFile));
    }

    // The streams say only that they failed; the system's reason stays in `errno`.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    errno = 0;
    std::ifstream in{file, std::ios::binary};
    if (in && in.read(bytes.data(), static_cast<std::streamsize>(size))) return bytes;
    if (in.eof()) {
      throw cannotRead("it ended after " + std::to_string(in.gcount()) + " of the " + std::to_string(size) +
                       " bytes it had");
    }
    throw cannotRead(errno == 0 ? "the system gives no reason" : std::system_category().message(errno));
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
