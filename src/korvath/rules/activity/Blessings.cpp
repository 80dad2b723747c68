/*
 * Reads the blessing table by set and number, giving either a whole set in order or one row.
 */
#include "korvath/rules/activity/Blessings.h"

namespace korvath::rules {

using config::Act_12121_QianCfg;

Rows<Act_12121_QianCfg> blessingSet(const config::Table<Act_12121_QianCfg>& blessings, std::int64_t set) {
  return sortedBy(rowsWith(blessings, &Act_12121_QianCfg::style, set), &Act_12121_QianCfg::num);
}

const Act_12121_QianCfg* blessing(const config::Table<Act_12121_QianCfg>& blessings, std::int64_t set,
                                  std::int64_t number) {
  // Both columns have to match, because a number alone fits rows of several sets.
  return firstRowWhere(blessings, [&](const Act_12121_QianCfg& row) { return row.style == set && row.num == number; });
}

}  // namespace korvath::rules
