#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/rows/Shapes.h"
#include "korvath/rules/ClockTime.h"
#include "korvath/rules/Limits.h"
#include "korvath/rules/Price.h"

// Something that an activity sells: shop goods, a pack or one of its steps, a plan or a card. ../Offers.h says which
// tables sell what.

namespace korvath::rules {

inline constexpr config::HourWindow kAllDay{0, kHoursPerDay};

struct Offer {
  std::int64_t number = 1;              ///< of its columns, or its place in a list from 1
  std::int64_t step = 1;                ///< its place from 1, where the columns of that number are lists
  config::Bundle goods{};               ///< what one purchase gives at once
  std::vector<Price> prices{};          ///< one for all purchases, or one for each in turn
  std::optional<Price> listPrice{};     ///< before the discount; only shown
  std::int64_t limit = kNoLimit;        ///< on the purchases of one player
  std::int64_t serverLimit = kNoLimit;  ///< on those of all the server's players
  bool resets = false;                  ///< whether the counts start again when the activity resets
  std::int64_t vipLevel = 0;            ///< the lowest that may buy
  config::HourWindow hours = kAllDay;   ///< on sale from the start hour until the end hour begins
  bool mayBeFree = false;               ///< whether a price of 0 is meant; elsewhere it is a fault of the row

  bool operator==(const Offer&) const = default;
};

using Offers = std::vector<Offer>;

/// Where a player stands towards one offer.
struct Buyer {
  std::int64_t purchases = 0;
  std::int64_t serverPurchases = 0;
  std::int64_t vipLevel = 0;
  std::int64_t hour = 0;  ///< of the day
};

/// What a player's `nth` purchase costs, counted from 1; none beyond the limit, or where the table has no sound price.
std::optional<Price> purchasePrice(const Offer& offer, std::int64_t nth = 1);

/// Under both limits; none for a negative number of purchases made.
std::optional<std::int64_t> purchasesLeft(const Offer& offer, const Buyer& buyer);

bool isOnSaleAt(const Offer& offer, std::int64_t hour);

/// Whether hour, VIP level and limits allow one more purchase, and it has a price. The buyer's purse is not looked at.
bool canBuy(const Offer& offer, const Buyer& buyer);

}  // namespace korvath::rules
