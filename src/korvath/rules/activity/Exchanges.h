#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/Rows.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/activity/ideas/Exchange.h"

// The exchange slots and recipes of every activity that has any:
//
//   for (const Exchange& exchange : exchanges(row)) show(exchange.goods, canExchange(exchange, stock, used));

namespace korvath::rules {

Exchanges exchanges(const config::Act_12062Cfg& row);
Exchanges exchanges(const config::Act_12070Cfg& row);
Exchanges exchanges(const config::Act_12087Cfg& row);
Exchanges exchanges(const config::Act_12095Cfg& row);
Exchanges exchanges(const config::Act_12115Cfg& row);
Exchanges exchanges(const config::Act_12184Cfg& row);

/// Weapons for better ones, without limit. The weapons that are asked for are the cost.
Exchanges exchanges(const config::Act_12054Cfg& row);

/// The making of dumplings, without limit.
Exchanges exchanges(const config::Act_12067Cfg& row);

/// None for a number that the row does not have.
template <class Row>
std::optional<Exchange> findExchange(const Row& row, std::int64_t number) {
  return withNumber(exchanges(row), number);
}

}  // namespace korvath::rules
