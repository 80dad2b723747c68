#include "korvath/config/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "korvath/config/JsonReader.h"

namespace korvath::config::detail {
namespace {

/// An open file, closed when this goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { ::close(descriptor_); }

  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

/// Says what a file is that is not a regular one.
std::string notARegularFile(mode_t mode) {
  const auto is = [](const char* kind) { return std::string{"it is "} + kind + ", not a regular file"; };
  if (S_ISDIR(mode)) return is("a directory");
  if (S_ISFIFO(mode)) return is("a named pipe");
  if (S_ISCHR(mode)) return is("a character device");
  if (S_ISBLK(mode)) return is("a block device");
  if (S_ISSOCK(mode)) return is("a socket");
  return "it is not a regular file";
}

}  // namespace

std::string systemReason(int error) {
  switch (error) {
    case ENOENT:
      return "No such file or directory";
    case ENOTDIR:
      return "Not a directory";
    case EACCES:
      return "Permission denied";
    case EPERM:
      return "Operation not permitted";
    case ELOOP:
      return "Too many levels of symbolic links";
    case ENAMETOOLONG:
      return "File name too long";
    case EMFILE:
      return "Too many open files";
    case ENFILE:
      return "Too many open files in system";
    case ENOMEM:
      return "Cannot allocate memory";
    case EOVERFLOW:
      return "Value too large for defined data type";
    case EISDIR:
      return "Is a directory";
    case ENXIO:
      return "No such device or address";
    case ENODEV:
      return "No such device";
    case EBUSY:
      return "Device or resource busy";
    case EIO:
      return "Input/output error";
    case EAGAIN:
      return "Resource temporarily unavailable";
    case ESTALE:
      return "Stale file handle";
    case EINVAL:
      return "Invalid argument";
    default:
      return "the system gives error " + std::to_string(error);
  }
}

TableError cannotRead(const std::filesystem::path& file, const std::string& why) {
  // The root is the caller's, and may come from anywhere: its path is quoted as a name from a file is, yet whole.
  return TableError{"cannot read " + quoted(file.string(), std::string_view::npos) + ": " + why};
}

std::string readFile(const std::filesystem::path& file, std::uintmax_t largest) {
  // Without waiting, since opening a named pipe waits for a writer; what is not a regular file is refused below,
  // before a byte of it is read. Nor may a terminal become the program's own.
  int opened = -1;
  do {
    opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (opened == -1 && errno == EINTR);
  if (opened == -1) throw cannotRead(file, systemReason(errno));
  const Descriptor descriptor{opened};

  struct stat status {};
  if (::fstat(descriptor.get(), &status) != 0) throw cannotRead(file, systemReason(errno));
  if (!S_ISREG(status.st_mode)) throw cannotRead(file, notARegularFile(status.st_mode));
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > largest) {
    throw cannotRead(
        file, "its " + std::to_string(size) + " bytes are more than a table file may have, " + std::to_string(largest));
  }
  // POSIX lets a read of a file with O_NONBLOCK fail for want of data, where a plain read would wait for it.
  const int flags = ::fcntl(descriptor.get(), F_GETFL);
  if (flags == -1 || ::fcntl(descriptor.get(), F_SETFL, flags & ~O_NONBLOCK) == -1) {
    throw cannotRead(file, systemReason(errno));
  }

  // A byte more than the size, so that a file that keeps its size ends at the second read. A file that grows is read
  // on, up to a byte past the limit, which refuses it.
  const auto limit = static_cast<std::size_t>(largest) + 1;
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  std::size_t length = 0;
  for (;;) {
    if (length == bytes.size()) {
      if (length == limit) {
        throw cannotRead(file, "it has more bytes than a table file may have, " + std::to_string(largest));
      }
      bytes.resize(std::min(std::max(2 * length, std::size_t{4096}), limit));
    }
    const ssize_t got = ::read(descriptor.get(), bytes.data() + length, bytes.size() - length);
    if (got == 0) break;
    if (got > 0) {
      length += static_cast<std::size_t>(got);
    } else if (errno != EINTR) {
      throw cannotRead(file, systemReason(errno));
    }
  }
  // Cut while it was read, in place: what was read is no whole version of it.
  if (length < size) {
    throw cannotRead(file,
                     "it ended after " + std::to_string(length) + " of the " + std::to_string(size) + " bytes it had");
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace korvath::config::detail
