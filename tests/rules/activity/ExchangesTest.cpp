/*
 * Checks exchanges of items for goods. Differently laid out rows are first read into one Exchange
 * form with a number, a cost, goods, a limit and a flag. usesPossible then works out how often a
 * stock can pay for it, and canExchange has to agree with that count.
 */
#include "korvath/rules/activity/Exchanges.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

TEST(Exchanges, EveryLayoutReadsAlike) {
  // Cases that end after the goods leave the limit and the flag at their defaults, so they also
  // check that nothing is made up for those rows.
  const std::pair<std::optional<Exchange>, Exchange> cases[] = {
      {findExchange(shipped<Act_12054Cfg>(1), 5), {5, {{11030001, 100}}, {{11040001, 10}}}},
      {findExchange(shipped<Act_12062Cfg>(2), 1), {1, {{24700040, 10}, {24700038, 1}}, {{24410022, 1}}, 120, false}},
      {findExchange(shipped<Act_12067Cfg>(1), 2), {2, {{24700007, 3}}, {{24700013, 1}}}},
      {findExchange(shipped<Act_12070Cfg>(1), 2),
       {2, {{24700051, 1}, {24700052, 1}, {24700054, 1}}, {{24700056, 1}}, 5, true}},
      {findExchange(shipped<Act_12115Cfg>(4), 3), {3, {{24700159, 10}}, {{24000159, 1}}, 2, false}},
      {findExchange(shipped<Act_12184Cfg>(1), 1), {1, {{29001172, 2}}, {{29001177, 1}}, 30, true}},
  };
  for (const auto& [found, expected] : cases) EXPECT_EQ(found, expected);
  EXPECT_EQ(findExchange(shipped<Act_12095Cfg>(1), 6), std::nullopt);
}

TEST(Exchanges, AnItemListedThreeTimesIsPaidThreeTimes) {
  // The cost names item 24700007 in three separate entries, which have to be added up: 2 are too
  // few and 5 pay for one use. The stock is added up as well, so 5 and 1 make 6 and pay for two.
  const Exchange dumpling = exchanges(shipped<Act_12067Cfg>(1)).at(0);
  EXPECT_FALSE(canExchange(dumpling, {{24700007, 2}}));
  EXPECT_EQ(usesPossible(dumpling, {{24700007, 5}}), 1);
  EXPECT_EQ(usesPossible(dumpling, {{24700007, 5}, {24700008, 9}, {24700007, 1}}), 2);
}

TEST(Exchanges, TheScarcestItemOrTheLimitEndsTheUses) {
  const Exchange slot = findExchange(shipped<Act_12087Cfg>(1), 4).value();
  // The smallest of three bounds wins. 39 of the first item allow 3 uses, 2 of the second allow 2,
  // and a limit of 10 leaves 1 use after 9. A negative count of past uses gives no answer, while
  // negative or absent stock gives 0.
  const struct {
    Bundle stock;
    std::int64_t used;
    std::optional<std::int64_t> uses;
  } cases[] = {
      {{{24700071, 39}, {24700072, 9}}, 0, 3},
      {{{24700071, 90}, {24700072, 2}}, 0, 2},
      {{{24700071, 90}, {24700072, 9}}, 9, 1},
      {{{24700071, 90}, {24700072, 9}}, 10, 0},
      {{{24700071, 90}, {24700072, 9}}, -1, {}},
      {{{24700071, 90}, {24700072, -9}}, 0, 0},
      {{{24700071, 90}}, 0, 0},
  };
  for (const auto& [stock, used, uses] : cases) {
    EXPECT_EQ(usesPossible(slot, stock, used), uses) << used;
    // An empty optional compares less than 0, so the case without an answer expects false here.
    EXPECT_EQ(canExchange(slot, stock, used), uses > 0) << used;
  }
}

TEST(Exchanges, AnOddCostIsNeverFree) {
  // An empty cost sets no bound on the uses and a count of 0 cannot be divided by, so such costs
  // have to yield 0 uses before the division.
  for (const Bundle& cost : {Bundle{}, Bundle{{7, 0}}, Bundle{{7, -1}}}) {
    EXPECT_EQ(usesPossible({1, cost, {{8, 1}}}, {{7, 5}}), 0);
  }
}

}  // namespace
}  // namespace korvath::rules
