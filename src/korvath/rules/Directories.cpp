#include "korvath/rules/Directories.h"

namespace korvath::rules {

Rows<config::GuoJiaCfg> countryList(const config::Table<config::GuoJiaCfg>& countries) {
  return sortedBy(allRows(countries), &config::GuoJiaCfg::paixu);
}

std::optional<std::string_view> reasonName(const config::Table<config::AttrChangeReasonCfg>& reasons,
                                           std::int64_t code) {
  if (const auto* reason = reasons.find(code)) return reason->name;
  return std::nullopt;
}

std::vector<std::string_view> downloadPaths(const config::Table<config::AbroadFenBaoResourceCfg>& files) {
  std::vector<std::string_view> paths;
  paths.reserve(files.size());
  for (const auto& file : files) paths.push_back(file.path);
  return paths;
}

}  // namespace korvath::rules
