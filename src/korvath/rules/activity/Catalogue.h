#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/rows/ActivityCatalogue.h"
#include "korvath/rules/Select.h"

// From an activity id to the tables that hold its rules, and from its tier to their rows:
//
//   if (const auto found = tablesOf(catalogue, state.id)) use(tables.load(*found->main));

namespace korvath::rules {

struct ActivityTables {
  const config::Module* main = nullptr;  ///< never null
  std::vector<const config::Module*> companions;
};

/// The tables named after the activity's `clientid`, in whichever folder they lie. None for an id that the catalogue
/// lacks, and for an activity without a table.
std::optional<ActivityTables> tablesOf(const config::Table<config::ActivityCommonCfg>& catalogue,
                                       std::int64_t activityId);

/// The rows that serve an activity whose `ActState::dangCi` is `tier`: in display order where the table has one, else
/// by key. For every table with the column `dangci`.
template <class Row>
Rows<Row> rowsOfTier(const config::Table<Row>& table, std::int64_t tier) {
  if constexpr (requires { &Row::paixu; }) {
    return sortedBy(rowsWith(table, &Row::dangci, tier), &Row::paixu);
  } else {
    return rowsWith(table, &Row::dangci, tier);
  }
}

}  // namespace korvath::rules
