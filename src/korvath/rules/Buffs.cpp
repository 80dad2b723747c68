/*
 * Follows a resource's row to the buff keys it lists and returns their rows, with an unknown
 * resource giving an empty list.
 */
#include "korvath/rules/Buffs.h"

namespace korvath::rules {

Rows<config::BuffCfg> resourceBuffs(const config::Table<config::CKbuffCfg>& resources,
                                    const config::Table<config::BuffCfg>& buffs, std::int64_t resourceId) {
  const config::CKbuffCfg* resource = resources.find(resourceId);
  if (!resource) return {};
  return rowsOfKeys(buffs, resource->buff);
}

}  // namespace korvath::rules
