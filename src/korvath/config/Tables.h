#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "korvath/config/Table.h"

namespace korvath::config {

/// Gives the bytes of a data file, such as `res/abroad/config/ShopCfg.json`, or throws.
using FileReader = std::function<std::string(const std::string& path)>;

/// Reads the files under `root`, the folder that holds `res/`. Throws `TableError` for one it cannot read.
FileReader directory(std::filesystem::path root);

/// The game's tables, each loaded on first use and kept for as long as this object lives. A table that fails to load
/// throws, and is tried again at its next use. Not for use from several threads at once.
class Tables {
 public:
  explicit Tables(FileReader readFile) : readFile_(std::move(readFile)) {}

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
  mutable std::unordered_map<const Module*, std::unique_ptr<AnyTable>> loaded_;
};

}  // namespace korvath::config
