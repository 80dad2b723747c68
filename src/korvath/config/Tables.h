#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "korvath/config/Table.h"

// The game's tables, loaded on first use through a function that gives the bytes of a file.
//
// A `Tables` owns every table it has loaded and keeps it as long as it lives, at the same address: a reference that
// `get` or `load` gives stays valid while tables load after it. A table that fails to load throws `TableError`, or
// whatever else the file reader throws but `std::bad_alloc`, and the `Tables` then holds what it held before the call:
// the tables loaded until then, untouched, and nothing of that one, which is read anew at its next use.
//
// No `std::bad_alloc` leaves `get` or `load`, whichever allocation fails, and however many fail after it, as when the
// system has no memory left at all: the reader's, the table's, or the `Tables`' own. It becomes a `TableError` that
// names the file and says that the system has no memory left to read the file, for the table (with the file's size,
// where that text could be made) or to keep the table. These texts are made before the steps that they tell of, and
// where not even they can be made, the error is one that the `Tables` made with itself, which names no file:
// `the system has no memory left to load a table, nor to name its file`. Making a `Tables` allocates its text, and so
// may throw `std::bad_alloc`.
//
// The hashes of the tables' keys mix in a secret that the first load draws from the system's random bytes, once a
// process, before it reads the file. On Linux they come from the `getrandom` call, which needs no descriptor; only
// where it fails with ENOSYS (a kernel that lacks it, or a sandbox that answers so for a call that it does not know)
// or EPERM (a sandbox that refuses it) is /dev/urandom read, which takes one. Where the system gives none, as where
// the call fails otherwise (a filter that answers EAGAIN or EIO) or the device cannot be read (no descriptor free),
// the load throws a `TableError` that names the file, made before that step as the others are: `<file>: the system
// gives no random bytes for the hashes of the table`, and then the system's reason after `: `, where that text could
// be made. The next load draws again.
//
// Threads: `get` and `load` are `const`, yet a call that loads writes, so a call that may load must not overlap any
// other call on the same `Tables`. Once each table that the threads will ask for has been loaded, and that load
// happens before their calls (as it does when it is done before they start, or under a lock that they take too), any
// number of threads may call `get` and `load` for those tables at once. A table that it has given may be read by any
// number of threads at once, even while the `Tables` goes on loading others. The file reader is called only by a call
// that loads: while these rules are kept, never by two threads at once.

namespace korvath::config {

/// Gives the bytes of a data file, such as `res/abroad/config/ShopCfg.json`, or throws. The string may have room beyond
/// them: its table keeps at most 1 KiB of it, and copies the bytes of a string with more into one of their own size,
/// so that the file's bytes alone decide whether it loads.
using FileReader = std::function<std::string(const std::string& path)>;

/// The largest file that `directory` reads: 64 MiB, more than a hundred times the largest shipped table (605,470
/// bytes), so that the tables have room to grow while a file that cannot be one is refused before it is read. A reader
/// of the caller's own is not bound by it.
inline constexpr std::uintmax_t kLargestTableFile = std::uintmax_t{64} << 20;

/// Reads the files under `root`, the folder that holds `res/`: each whole, through the one descriptor that opened it,
/// so that a file renamed over while it is read gives one version or the other, never a mix. Throws `TableError`,
/// before opening anything, for a NUL byte in the path or the root, and for a path that is absolute or steps up with
/// `..` (judged as written: a link under the root is followed wherever it leads); before reading a byte, for a file
/// that is not a regular one (a named pipe, a device, a folder) or is larger than `kLargestTableFile`; for one that is
/// cut, or goes on past that limit, while it is read; and for one that the system cannot read. The error quotes the
/// file's path whole, escaped as a name in a table error is, and says why, in the system's words where the system gave
/// the reason, in English whatever the locale. Where the system has no memory for the bytes, or for the text of an
/// error, it throws `std::bad_alloc`, which a `Tables` tells of as its own error. It may be called from several threads
/// at once.
FileReader directory(std::filesystem::path root);

/// The game's tables, each loaded on first use and kept for as long as this object lives.
class Tables {
 public:
  explicit Tables(FileReader readFile);

  template <class Row>
  const Table<Row>& get() const {
    return static_cast<const Table<Row>&>(load(Row::kModule));
  }

  /// The same table by its module path, such as `res/abroad/config/ShopCfg`. A path that names no module throws
  /// `TableError` and opens no file.
  const AnyTable& load(std::string_view path) const;
  const AnyTable& load(const Module& module) const;

 private:
  FileReader readFile_;
  /// Thrown where not even the text of an error that names the file can be made: a copy allocates nothing.
  TableError noMemory_;
  mutable std::unordered_map<const Module*, std::unique_ptr<AnyTable>> loaded_;
};

}  // namespace korvath::config
