/*
 * Answers whether a player may buy an offer, and at what price. `canBuy` joins the other checks:
 * the hours, the VIP level, what both limits leave, and a price for the next purchase.
 */
#include "korvath/rules/activity/ideas/Offer.h"

#include <algorithm>

#include "korvath/rules/Lists.h"

namespace korvath::rules {

std::optional<Price> purchasePrice(const Offer& offer, std::int64_t nth) {
  if (nth > offer.limit) return std::nullopt;
  const Price* price = atTurn(offer.prices, nth);
  // A price of 0 passes only where the offer may be free; elsewhere it counts as no price.
  const std::int64_t lowest = offer.mayBeFree ? 0 : 1;
  return price && price->amount >= lowest ? std::optional{*price} : std::nullopt;
}

std::optional<std::int64_t> purchasesLeft(const Offer& offer, const Buyer& buyer) {
  const auto own = leftOfLimit(offer.limit, buyer.purchases);
  const auto onServer = leftOfLimit(offer.serverLimit, buyer.serverPurchases);
  return own && onServer ? std::min(own, onServer) : std::nullopt;
}

// The end hour is excluded: hours 10 to 12 cover 10 and 11.
bool isOnSaleAt(const Offer& offer, std::int64_t hour) { return offer.hours.start <= hour && hour < offer.hours.end; }

bool canBuy(const Offer& offer, const Buyer& buyer) {
  // An empty result from `purchasesLeft` compares as less than 0, so negative counts end here.
  // After 2 purchases, the price asked for is that of the third.
  return isOnSaleAt(offer, buyer.hour) && buyer.vipLevel >= offer.vipLevel && purchasesLeft(offer, buyer) > 0 &&
         purchasePrice(offer, buyer.purchases + 1);
}

}  // namespace korvath::rules
