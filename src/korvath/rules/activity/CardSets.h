#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/rows/ActivityCards.h"
#include "korvath/rules/Limits.h"
#include "korvath/rules/OneOf.h"

// The sets of the card collections:
//
//   for (const CardSet& set : completedSets(cardSets(row), held)) show(set.reward);
//
// A card's share of the draws is `itemChance(drawPool(row), cardId)`.

namespace korvath::rules {

struct CardSet {
  static constexpr std::int64_t kFull = 0;

  std::int64_t number = kFull;      ///< of a small set's columns
  std::vector<std::int64_t> cards;  ///< item ids
  config::Bundle reward;

  bool operator==(const CardSet&) const = default;
};

/// The full set, then the small ones.
std::vector<CardSet> cardSets(const config::Act_12169Cfg& row);
std::vector<CardSet> cardSets(const config::Act_12193Cfg& row);

/// The sets of which at least one of every card is held. A card counts for all its sets; a set of no cards is never
/// complete.
std::vector<CardSet> completedSets(std::vector<CardSet> sets, const config::Bundle& held);

/// How many more cards a player may send to others; none for a negative number `sent`.
template <OneOf<config::Act_12169Cfg, config::Act_12193Cfg> Row>
std::optional<std::int64_t> cardsLeftToSend(const Row& row, std::int64_t sent) {
  return leftOfLimit(row.sendNum, sent);
}

/// The same for the cards that a player may accept.
template <OneOf<config::Act_12169Cfg, config::Act_12193Cfg> Row>
std::optional<std::int64_t> cardsLeftToAccept(const Row& row, std::int64_t accepted) {
  return leftOfLimit(row.acceptNum, accepted);
}

}  // namespace korvath::rules
