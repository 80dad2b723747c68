/*
 * Checks which card sets a player has completed and how many cards may still be sent or accepted.
 * Each test that completes sets builds them from a shipped row with cardSets, then compares them
 * with a bundle of held cards.
 */
#include "korvath/rules/activity/CardSets.h"

#include <gmock/gmock.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

Bundle oneOfEach(std::int64_t firstCard, std::int64_t lastCard) {
  Bundle held;
  for (std::int64_t card = firstCard; card <= lastCard; ++card) held.push_back({card, 1});
  return held;
}

auto isSet(std::int64_t number) { return Field(&CardSet::number, number); }

TEST(CardSets, TheFullSetNeedsEveryCard) {
  const auto sets = cardSets(shipped<Act_12169Cfg>(2));
  Bundle held = oneOfEach(29001150, 29001158);
  EXPECT_THAT(completedSets(sets, held),
              ElementsAre(Field(&CardSet::reward, Bundle{{24700203, 15}, {24000001, 20}, {23000001, 1}})));
  // Nine copies of one card do not make up for a missing one, and a card listed with count 0
  // counts as missing.
  held.front().count = 9;
  held.back().count = 0;
  EXPECT_THAT(completedSets(sets, held), IsEmpty());
  // A row without cards must yield no completed set; otherwise a set that asks for nothing would
  // be complete for everyone.
  EXPECT_THAT(completedSets(cardSets(Act_12169Cfg{}), held), IsEmpty());
}

TEST(CardSets, SmallSetsCompleteOnTheirOwn) {
  const auto sets = cardSets(shipped<Act_12193Cfg>(1));
  // Without the last two cards one small set is complete, while the full set and two small ones
  // stay open.
  EXPECT_THAT(completedSets(sets, oneOfEach(29001187, 29001220)),
              ElementsAre(Field(&CardSet::reward, Bundle{{24700068, 1}, {24000009, 3000}})));
  EXPECT_THAT(completedSets(sets, oneOfEach(29001187, 29001222)),
              ElementsAre(isSet(CardSet::kFull), isSet(1), isSet(2), isSet(3)));
}

TEST(CardSets, SendingAndAcceptingEachHaveALimit) {
  Act_12193Cfg row = shipped<Act_12193Cfg>(1);
  // Only the accept limit is lowered, to keep the two apart: three sent leave 2 of five, and three
  // accepted exceed the limit of two, which gives 0 rather than -1.
  row.acceptNum = 2;
  EXPECT_EQ(cardsLeftToSend(row, 3), 2);
  EXPECT_EQ(cardsLeftToAccept(row, 3), 0);
}

}  // namespace
}  // namespace korvath::rules
