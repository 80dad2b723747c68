/*
 * Finds a module by binary search, which relies on `all()` being in ascending path order.
 */
#include "korvath/config/Module.h"

#include <algorithm>

namespace korvath::config {

const Module* Module::find(std::string_view path) {
  const auto modules = all();
  const auto found =
      std::partition_point(modules.begin(), modules.end(), [&](const Module* each) { return each->path < path; });
  // The first path not below `path` may be a different one.
  return found != modules.end() && (*found)->path == path ? *found : nullptr;
}

}  // namespace korvath::config
