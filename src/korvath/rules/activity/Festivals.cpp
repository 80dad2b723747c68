/*
 * Answers lookups in the festival tables: blessings by set and number, lanterns by item id, and
 * lantern drops by source. An id or number that matches nothing gives an empty, null or absent
 * result.
 */
#include "korvath/rules/activity/Festivals.h"

namespace korvath::rules {

using config::Act_12121_QianCfg;

Rows<Act_12121_QianCfg> blessingSet(const config::Table<Act_12121_QianCfg>& blessings, std::int64_t set) {
  return sortedBy(rowsWith(blessings, &Act_12121_QianCfg::style, set), &Act_12121_QianCfg::num);
}

const Act_12121_QianCfg* findBlessing(const config::Table<Act_12121_QianCfg>& blessings, std::int64_t set,
                                      std::int64_t number) {
  return firstRowWhere(blessings, [&](const Act_12121_QianCfg& row) { return row.style == set && row.num == number; });
}

std::optional<Lantern> lanternOf(const config::Act_12141Cfg& row, std::int64_t itemId) {
  // The points and both pools must come from the columns with the same suffix as the matching
  // item. If both columns held the same id, the first would win.
  if (itemId == row.huadeng_1) return Lantern{row.jifen_1, asPrizes(row.hdreward_1), asPrizes(row.hdfail_1)};
  if (itemId == row.huadeng_2) return Lantern{row.jifen_2, asPrizes(row.hdreward_2), asPrizes(row.hdfail_2)};
  return std::nullopt;
}

std::optional<Drop> lanternDrop(const config::Act_12141Cfg& row, std::int64_t source) {
  const std::int64_t* chance = row.gailv_N().find(source);
  const config::Pool* lanterns = row.reward_N().find(source);
  // A source needs both its chance and its pool; with either one missing there is no drop.
  if (!chance || !lanterns) return std::nullopt;
  return Drop{*chance, asPrizes(*lanterns)};
}

}  // namespace korvath::rules
