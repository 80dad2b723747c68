#include "Folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "Utf8.h"

namespace schemac {
namespace {

namespace fs = std::filesystem;

/// What `call` gives, called again for as long as a signal cuts it short.
template <typename Call>
auto untilNotCut(Call call) {
  auto result = call();
  while (result == -1 && errno == EINTR) result = call();
  return result;
}

/// The system's words for `error`, which are English in the "C" locale that schemac keeps.
std::string reason(int error) { return std::generic_category().message(error); }

/// `<path>: <the system's words for error>`. Taking `errno` as an argument reads it before the path is escaped, which
/// may allocate and so change it.
std::string failed(const fs::path& path, int error) { return escaped(path.string()) + ": " + reason(error); }

[[noreturn]] void cannotWrite(const fs::path& path, const std::string& why) {
  throw std::runtime_error{"cannot write " + escaped(path.string()) + ": " + why};
}

/// An open file's descriptor, closed when this goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ != -1) ::close(descriptor_);
  }

  int get() const { return descriptor_; }
  /// Closes it now, where an error of the last writes may show, and gives what `close` gave.
  int close() { return ::close(std::exchange(descriptor_, -1)); }

 private:
  int descriptor_;
};

/// Whether all of `text` is written to `descriptor`.
bool writeAll(int descriptor, const std::string& text) {
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t wrote = ::write(descriptor, text.data() + written, text.size() - written);
    if (wrote > 0) {
      written += static_cast<std::size_t>(wrote);
    } else if (wrote == 0 || errno != EINTR) {
      if (wrote == 0) errno = EIO;
      return false;
    }
  }
  return true;
}

/// Reads the rest of `file`, and waits for it to come, should it have been opened without waiting, as a named pipe
/// that stood in a file's place would have held the open up. Gives 0, or the `errno` of the call that failed.
int readAll(int file, std::string& bytes) {
  const int flags = ::fcntl(file, F_GETFL);
  if (flags == -1 || ::fcntl(file, F_SETFL, flags & ~O_NONBLOCK) == -1) return errno;
  char buffer[65536];
  for (;;) {
    const ssize_t got = untilNotCut([&] { return ::read(file, buffer, sizeof buffer); });
    if (got == 0) return 0;
    if (got < 0) return errno;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

/// The bytes of `name` in the folder open at `folder`, where a regular file stands there; none where nothing, a link or
/// anything but a regular file stands there, and none with `error` set where the system fails to read it.
std::optional<std::string> readRegular(int folder, const std::string& name, int& error) {
  struct stat status {};
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) error = errno;
    return {};
  }
  if (!S_ISREG(status.st_mode)) return {};
  // Should a named pipe take its place meanwhile, opening it does not wait for a writer, and it is refused below; a
  // link gives ELOOP, and a socket or a device of no device ENXIO.
  const Descriptor file{untilNotCut(
      [&] { return ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); })};
  if (file.get() == -1) {
    if (errno != ENOENT && errno != ELOOP && errno != ENXIO) error = errno;
    return {};
  }
  if (::fstat(file.get(), &status) != 0) {
    error = errno;
    return {};
  }
  if (!S_ISREG(status.st_mode)) return {};
  std::string bytes;
  error = readAll(file.get(), bytes);
  if (error != 0) return {};
  return bytes;
}

/// Counts the temporary names that this process has tried, so that no two of its threads try one name.
std::atomic<unsigned long> triedNames{0};

}  // namespace

std::string readWhole(const fs::path& path) {
  // The system ends a path at its first NUL, and would read another file than the one named.
  if (path.native().find('\0') != std::string::npos) {
    throw std::runtime_error{"cannot read " + escaped(path.string()) +
                             ": its path has a NUL byte, at which the system would end it"};
  }
  // A named pipe is waited at for its writer and read to its end, as whoever named it chose it.
  const Descriptor file{untilNotCut([&] { return ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC); })};
  struct stat status {};
  if (file.get() == -1 || ::fstat(file.get(), &status) != 0) {
    throw std::runtime_error{"cannot read " + failed(path, errno)};
  }
  if (S_ISDIR(status.st_mode)) throw std::runtime_error{"cannot read " + escaped(path.string()) + ": it is a folder"};
  std::string bytes;
  const int error = readAll(file.get(), bytes);
  if (error != 0) throw std::runtime_error{"cannot read " + failed(path, error)};
  return bytes;
}

Folder::Folder(const fs::path& path) : descriptor_(-1), path_(path) {
  descriptor_ = untilNotCut([&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (descriptor_ == -1) throw std::runtime_error{"cannot open the folder " + failed(path, errno)};
}

Folder::Folder(int descriptor, fs::path path) : descriptor_(descriptor), path_(std::move(path)) {}

Folder::Folder(Folder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

Folder& Folder::operator=(Folder&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  std::swap(path_, other.path_);
  return *this;
}

Folder::~Folder() {
  if (descriptor_ != -1) ::close(descriptor_);
}

Folder Folder::child(const std::string& name, const fs::path& file) const {
  const fs::path path = path_ / name;
  struct stat status {};
  if (::fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(status.st_mode)) cannotWrite(file, escaped(path.string()) + " is a link, which a run does not follow");
    if (!S_ISDIR(status.st_mode)) cannotWrite(file, escaped(path.string()) + " is not a folder");
  } else if (errno != ENOENT) {
    cannotWrite(file, reason(errno));
  } else if (::mkdirat(descriptor_, name.c_str(), 0777) != 0 && errno != EEXIST) {
    cannotWrite(file, "cannot make the folder " + failed(path, errno));
  }
  // What stands there is looked at again as it is opened, since another may have put a link there meanwhile.
  const int opened =
      untilNotCut([&] { return ::openat(descriptor_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
  if (opened == -1) cannotWrite(file, failed(path, errno));
  return Folder{opened, path};
}

std::optional<Folder> Folder::existing(const std::string& name) const {
  const int opened =
      untilNotCut([&] { return ::openat(descriptor_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
  if (opened != -1) return Folder{opened, path_ / name};
  // Anything but a folder gives ENOTDIR, and so may a link, where a system does not give ELOOP for it.
  if (errno == ENOENT || errno == ELOOP || errno == ENOTDIR || errno == ENAMETOOLONG) return {};
  throw std::runtime_error{"cannot open the folder " + failed(path_ / name, errno)};
}

std::optional<FileIdentity> Folder::plainFile(const std::string& name) const {
  struct stat status {};
  if (::fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT || errno == ENAMETOOLONG) return {};
    throw std::runtime_error{"cannot look at " + failed(path_ / name, errno)};
  }
  if (!S_ISREG(status.st_mode)) return {};
  return FileIdentity{status.st_dev, status.st_ino};
}

std::optional<std::string> Folder::readPlain(const std::string& name) const {
  int error = 0;
  std::optional<std::string> bytes = readRegular(descriptor_, name, error);
  if (error != 0) throw std::runtime_error{"cannot read " + failed(path_ / name, error)};
  return bytes;
}

void Folder::update(const std::string& name, const std::string& text) const {
  const fs::path path = path_ / name;
  struct stat status {};
  if (::fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISDIR(status.st_mode)) cannotWrite(path, "a folder stands there");
    // A file that cannot be read is replaced as one that differs: whatever kept it from being read, a run that
    // writes the new one in its place ends with what it must.
    int unread = 0;
    if (S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) == text.size() &&
        readRegular(descriptor_, name, unread) == text) {
      return;
    }
  }

  // Unique to this process and this call; a name that a process before left is passed over, as it already exists.
  std::string temporary;
  int opened = -1;
  do {
    temporary = ".schemac-" + std::to_string(::getpid()) + '-' + std::to_string(triedNames++) + ".new";
    opened = untilNotCut([&] {
      return ::openat(descriptor_, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    });
  } while (opened == -1 && errno == EEXIST);
  if (opened == -1) cannotWrite(path, "cannot make a file in " + failed(path_, errno));
  Descriptor file{opened};

  const bool written = writeAll(file.get(), text) && file.close() == 0 &&
                       ::renameat(descriptor_, temporary.c_str(), descriptor_, name.c_str()) == 0;
  if (!written) {
    const int error = errno;
    ::unlinkat(descriptor_, temporary.c_str(), 0);
    cannotWrite(path, error == EISDIR ? "a folder stands there" : reason(error));
  }
}

void Folder::remove(const std::string& name) const {
  if (::unlinkat(descriptor_, name.c_str(), 0) == 0 || errno == ENOENT) return;
  const int error = errno;
  // A folder is refused with EISDIR, or on some systems EPERM, which may also mean that the file may not be removed:
  // what stands there now tells them apart.
  struct stat status {};
  if (error == EISDIR || error == EPERM) {
    if (::fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ? errno == ENOENT
                                                                                : !S_ISREG(status.st_mode)) {
      return;
    }
  }
  throw std::runtime_error{"cannot remove " + failed(path_ / name, error)};
}

}  // namespace schemac
