/*
 * Lists the card sets that a row defines, then narrows such a list to the sets that the held items
 * complete.
 */
#include "korvath/rules/activity/CardSets.h"

#include <algorithm>

#include "korvath/rules/Lists.h"

namespace korvath::rules {
namespace {

CardSet fullSet(const std::vector<config::WeightedCard>& cards, const config::Bundle& reward) {
  // Only the ids are kept, since completeness does not depend on a card's weight.
  return {CardSet::kFull, mapped(cards, &config::WeightedCard::id), reward};
}

}  // namespace

std::vector<CardSet> cardSets(const config::Act_12169Cfg& row) { return {fullSet(row.kaArray, row.JituRewaed)}; }

std::vector<CardSet> cardSets(const config::Act_12193Cfg& row) {
  const auto smallSet = [](std::int64_t number, const std::vector<std::int64_t>& cards, const config::Bundle& reward) {
    return CardSet{number, cards, reward};
  };
  std::vector<CardSet> sets = zip(smallSet, row.targetN(), row.targetRewardN());
  // The zipped list holds the small sets only, so the full set goes in front to keep the promised
  // order.
  sets.insert(sets.begin(), fullSet(row.kaArray, row.JituRewaed1));
  return sets;
}

std::vector<CardSet> completedSets(std::vector<CardSet> sets, const config::Bundle& held) {
  // An entry whose count is 0 does not make its card held.
  const auto isHeld = [&](std::int64_t card) {
    return std::any_of(held.begin(), held.end(),
                       [&](config::ItemPair item) { return item.id == card && item.count > 0; });
  };
  std::erase_if(sets, [&](const CardSet& set) {
    // `all_of` is true for an empty list, so without the first test a set of no cards would pass
    // as complete.
    return set.cards.empty() || !std::all_of(set.cards.begin(), set.cards.end(), isHeld);
  });
  return sets;
}

}  // namespace korvath::rules
