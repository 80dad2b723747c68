#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/Table.h"
#include "korvath/config/rows/ActivityCatalogue.h"

// From an activity id to the tables that hold its rules:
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

}  // namespace korvath::rules
