#pragma once

#include <cstdint>

#include "korvath/rules/Select.h"

namespace korvath::rules {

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
