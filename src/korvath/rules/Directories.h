#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "korvath/config/rows/Countries.h"
#include "korvath/config/rows/Downloads.h"
#include "korvath/config/rows/Reasons.h"
#include "korvath/rules/Select.h"

// The tables that only name things: countries, reason codes and the files to download.

namespace korvath::rules {

/// The countries that a corps can choose, in display order.
Rows<config::GuoJiaCfg> countryList(const config::Table<config::GuoJiaCfg>& countries);

/// The name of a reason code, the same in every language; none for a code without a row.
std::optional<std::string_view> reasonName(const config::Table<config::AttrChangeReasonCfg>& reasons,
                                           std::int64_t code);

/// The files of the split download, in list order.
std::vector<std::string_view> downloadPaths(const config::Table<config::AbroadFenBaoResourceCfg>& files);

}  // namespace korvath::rules
