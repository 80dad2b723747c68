/*
 * Reads three naming tables: one sorted for display, one looked up by code, one reduced to a
 * single column.
 */
#include "korvath/rules/Directories.h"

#include "korvath/rules/Lists.h"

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
  // The vector's element type comes from the member, so path must itself be a string_view for the
  // return type to match.
  return mapped(files, &config::AbroadFenBaoResourceCfg::path);
}

}  // namespace korvath::rules
