#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The system's side of a run: files read, replaced and removed by name in a folder held open, so that a name is looked
// up in that folder alone and no link that stands in it is followed; and the schema files read.

namespace schemac {

/// Which file a name stands for: two names that give equal identities are one file.
struct FileIdentity {
  std::uintmax_t device;
  std::uintmax_t number;

  bool operator==(const FileIdentity&) const = default;
};

/// The bytes of the file `path`, read to its end, where a link in `path` is followed and a named pipe is waited at for
/// its writer, as whoever named it chose it. Refuses a folder, and a path with a NUL byte, at which the system would
/// end it and read another file; and stops at any error of a read, so that no part of a file is taken for the whole:
/// each with a `std::runtime_error` that names the path, escaped, and why.
std::string readWhole(const std::filesystem::path& path);

/// A folder held open by its descriptor, which it closes. A name in it is one part, with no `/`. Errors are
/// `std::runtime_error`s that name the path, escaped. Threads and processes may write into one folder at once: each
/// replacement has a temporary file of its own.
class Folder {
 public:
  /// Opens the folder `path`, which must exist; a link in `path` itself is followed, as whoever named it chose it.
  explicit Folder(const std::filesystem::path& path);
  Folder(Folder&& other) noexcept;
  Folder& operator=(Folder&& other) noexcept;
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder();

  /// The folder `name` in this one, made where nothing stands there. Refuses, naming `file`, the file that the caller
  /// means to write below it, a link or anything else but a folder that stands there.
  Folder child(const std::string& name, const std::filesystem::path& file) const;
  /// The folder `name` in this one, where one stands there, making none; none where nothing, a link or anything else
  /// but a folder stands there, or where the system refuses `name` as too long.
  std::optional<Folder> existing(const std::string& name) const;
  /// Which file `name` is, where a regular file stands there; none where nothing, a link or anything else but a regular
  /// file stands there, or where the system refuses `name` as too long.
  std::optional<FileIdentity> plainFile(const std::string& name) const;
  /// The bytes of `name` where a regular file stands there; none where nothing, a link, a named pipe, a device or
  /// anything but a regular file stands there, which is not opened. Any other failure is an error, as a file that
  /// cannot be read is not one that is missing.
  std::optional<std::string> readPlain(const std::string& name) const;
  /// Leaves `name` untouched where a regular file stands there that holds `text`, and else writes a new file of `text`
  /// under a temporary name of its own, made exclusively, and renames it over `name`, so that whatever stood there (a
  /// link, a named pipe, a file) is replaced, and no reader ever sees a part of it. Refuses a folder there. Where the
  /// write or the rename fails, the temporary file is removed.
  void update(const std::string& name, const std::string& text) const;
  /// Removes `name`, as the system does, which follows no link: where a link has taken the place of the file that the
  /// caller looked at, the link goes, and what it leads to stays. Passes over a name that has gone meanwhile, or whose
  /// place a folder has taken.
  void remove(const std::string& name) const;

 private:
  Folder(int descriptor, std::filesystem::path path);

  int descriptor_;
  std::filesystem::path path_;
};

}  // namespace schemac
