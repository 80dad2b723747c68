#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "korvath/config/Tables.h"

namespace korvath {

/// Tables whose data files are given as text, by module name: `{{"ShopCfg", "{...}"}}`.
inline config::Tables tablesFrom(std::map<std::string, std::string> files) {
  return config::Tables{
      [files = std::move(files)](const std::string& path) { return files.at(std::filesystem::path{path}.stem()); }};
}

}  // namespace korvath
