#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/Rows.h"
#include "korvath/rules/Select.h"
#include "korvath/rules/activity/Catalogue.h"
#include "korvath/rules/activity/ideas/Offer.h"

// What every activity sells:
//
//   for (const Offer& offer : offers(row)) show(offer.goods, purchasePrice(offer, made + 1));
//
// A row that sells just one thing also answers to `offerOf(row)`.

namespace korvath::rules {

// One offer a row.

/// A discounted price is rounded up to whole gold.
Offer offerOf(const config::Act_12004Cfg& row);
Offer offerOf(const config::Act_12019Cfg& row);
Offer offerOf(const config::Act_12153Cfg& row);

/// The same; goods with an opening hour stay on sale for the rest of the day.
Offer offerOf(const config::Act_12074Cfg& row);

/// The prices of the goods beside a draw are in gold.
Offer offerOf(const config::Act_12039_ExchangeCfg& row);
Offer offerOf(const config::Act_12055_ExchangeCfg& row);
Offer offerOf(const config::Act_12062_ExchangeCfg& row);

Offer offerOf(const config::Act_12011Cfg& row);
Offer offerOf(const config::Act_12046Cfg& row);
Offer offerOf(const config::Act_12099Cfg& row);
Offer offerOf(const config::Act_12121Cfg& row);
Offer offerOf(const config::Act_12123Cfg& row);
Offer offerOf(const config::Act_12139Cfg& row);

/// The units on offer are bought one at a time.
Offer offerOf(const config::Act_12086Cfg& row);

/// A plan is bought once, and gives its `jinbi` at once. What it pays back later are its `milestones`.
Offer offerOf(const config::Act_12007Cfg& plan);

/// A gift pack is paid by a recharge.
Offer offerOf(const config::LibaorewardCfg& pack);

template <class Row>
auto offers(const Row& row) -> decltype(Offers{offerOf(row)}) {
  return {offerOf(row)};
}

/// The rows of a shop that its tier sells at an hour of the day, in the order of `rowsOfTier`.
template <class Row>
Rows<Row> rowsOnSale(const config::Table<Row>& shop, std::int64_t tier, std::int64_t hour) {
  Rows<Row> rows = rowsOfTier(shop, tier);
  std::erase_if(rows, [&](const Row* row) { return !isOnSaleAt(offerOf(*row), hour); });
  return rows;
}

// One offer a number.

/// Each pack is bought once, and may be free.
Offers offers(const config::Act_12049Cfg& row);

/// A weekly card gives its gold at once, and then its `weeklyCardReward` day by day.
Offers offers(const config::Act_12101Cfg& row);

Offers offers(const config::Act_12131Cfg& row);
Offers offers(const config::Act_12158Cfg& row);
Offers offers(const config::Act_12202Cfg& row);

// A list of steps a number. They may be bought in any order.

Offers offers(const config::Act_12089Cfg& row);
Offers offers(const config::Act_12098Cfg& row);
Offers offers(const config::Act_12117Cfg& row);
Offers offers(const config::Act_12124Cfg& row);
Offers offers(const config::Act_12138Cfg& row);

/// Numbered by day.
Offers offers(const config::Act_12113Cfg& row);

/// The sections of the mall, numbered from 3.
Offers offers(const config::Act_12111Cfg& mall);

/// The flash sales of the mall, numbered from 1. Each is on sale for `mstime` hours.
Offers flashSaleOffers(const config::Act_12111Cfg& mall);

/// None for a number or step that the row does not have.
template <class Row>
std::optional<Offer> findOffer(const Row& row, std::int64_t number, std::int64_t step = 1) {
  for (const Offer& offer : offers(row)) {
    if (offer.number == number && offer.step == step) return offer;
  }
  return std::nullopt;
}

}  // namespace korvath::rules
