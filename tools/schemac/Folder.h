#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The system's side of writing a run: files read and replaced by name in a folder held open, so that a name is looked
// up in that folder alone and no link that stands in it is followed.

namespace schemac {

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
  /// The bytes of `name` where a regular file stands there and can be read; else none, and where a link, a named pipe,
  /// a device or anything but a regular file stands there, without opening it.
  std::optional<std::string> readPlain(const std::string& name) const;
  /// Leaves `name` untouched where a regular file stands there that holds `text`, and else writes a new file of `text`
  /// under a temporary name of its own, made exclusively, and renames it over `name`, so that whatever stood there (a
  /// link, a named pipe, a file) is replaced, and no reader ever sees a part of it. Refuses a folder there. Where the
  /// write or the rename fails, the temporary file is removed.
  void update(const std::string& name, const std::string& text) const;

 private:
  Folder(int descriptor, std::filesystem::path path);

  int descriptor_;
  std::filesystem::path path_;
};

}  // namespace schemac
