#include "korvath/rules/Vip.h"

namespace korvath::rules {

std::optional<std::int64_t> vipLevel(const config::Table<config::VIPdengjiCfg>& levels, std::int64_t goldRecharged) {
  std::optional<std::int64_t> reached;
  for (const config::VIPdengjiCfg& level : levels) {
    if (level.value <= goldRecharged) reached = level.key;
  }
  return reached;
}

}  // namespace korvath::rules
