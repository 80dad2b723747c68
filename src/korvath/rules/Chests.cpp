/*
 * Finds the row of an opening by its number and returns one of its two costs, chosen by the
 * payment.
 */
#include "korvath/rules/Chests.h"

namespace korvath::rules {

std::optional<std::int64_t> chestOpeningCost(const config::Table<config::BaoxiangCfg>& openings, std::int64_t opening,
                                             ChestPayment payment) {
  const config::BaoxiangCfg* cost = openings.find(opening);
  if (!cost) return std::nullopt;
  return payment == ChestPayment::Keys ? cost->costkey : cost->costbaoshi;
}

}  // namespace korvath::rules
