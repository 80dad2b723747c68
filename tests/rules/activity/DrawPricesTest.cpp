/*
 * Checks where the price of a single draw or of ten draws comes from: a row may carry its own, and
 * the activity's onecost and tencost lists stand behind it. Shipped rows of several layouts go
 * through one helper that turns them into price pairs. The second test calls drawPrice directly,
 * so that a missing price can be told from a zero.
 */
#include "korvath/rules/activity/DrawPrices.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

/// One and ten draws; 0 where they are not for sale.
template <class Row>
PricePair prices(const ActivityCommonCfg& activity, std::int64_t key, std::int64_t pool = 1) {
  const Row& row = shipped<Row>(key);
  return {drawPrice(activity, row, 1, pool).value_or(0), drawPrice(activity, row, 10, pool).value_or(0)};
}

TEST(DrawPrices, TheRowsOwnPriceComesBeforeTheCatalogues) {
  const ActivityCommonCfg one{.onecost = {5}, .tencost = {45}};
  const ActivityCommonCfg two{.onecost = {5, 6, 7}, .tencost = {45, 54}};
  // With two, pool 2 reads the second entries, 6 and 54, while pool 3 finds 7 but no third
  // tencost. One-entry lists serve pool 5 as well, but a single onecost beside a longer tencost
  // belongs to pool 1, hence {0, 54}.
  const struct {
    const char* what;
    PricePair actual;
    PricePair expected;
  } cases[] = {
      {"onecost and tencost", prices<Act_12005Cfg>(one, 1), {28, 252}},
      {"price_2", prices<Act_12100Cfg>(one, 1), {22, 198}},
      {"price_10", prices<Act_12151Cfg>(one, 2), {19, 169}},
      {"a pair", prices<Act_12155Cfg>(one, 1), {38, 328}},
      {"a pair a chest", prices<Act_12106Cfg>(one, 1, 3), {998, 8888}},
      {"a pair a pool", prices<Act_12032Cfg>(one, 3, 2), {23, 208}},
      {"a pair an officer", prices<Act_12031Cfg>(one, 1, 3), {13, 118}},
      {"an officer's pair", prices<Act_12028Cfg>(one, 2), {38, 328}},
      {"the catalogue's", prices<Act_12072Cfg>(one, 1), {5, 45}},
      {"the catalogue's, for all pools", prices<Act_12055Cfg>(one, 1, 5), {5, 45}},
      {"the catalogue's, by pool", prices<Act_12018Cfg>(two, 1, 2), {6, 54}},
      {"past the catalogue's shorter list", prices<Act_12018Cfg>(two, 1, 3), {7, 0}},
      {"a list of one beside a longer one", prices<Act_12018Cfg>({.onecost = {5}, .tencost = {45, 54}}, 1, 2), {0, 54}},
      {"single draws only", prices<Act_12072Cfg>({.onecost = {5}}, 1), {5, 0}},
      {"no such pool", prices<Act_12055Cfg>(one, 1, 6), {}},
  };
  for (const auto& each : cases) EXPECT_EQ(each.actual, each.expected) << each.what;
}

TEST(DrawPrices, NothingIsFreeOrSoldInOtherNumbers) {
  const ActivityCommonCfg unpriced;
  // Copied rather than referenced, because its tencost is changed below.
  Act_12005Cfg row = shipped<Act_12005Cfg>(1);
  for (const std::int64_t draws : {-1, 0, 2, 11}) EXPECT_EQ(drawPrice(unpriced, row, draws), std::nullopt) << draws;
  // Pools count from 1, so pool 0 has no price although the row sells a single draw for 28.
  EXPECT_EQ(priceOfDraws(drawPrices(row), 1, 0), std::nullopt);
  // A price of 0 reads as not for sale, and the empty lists offer nothing in its place.
  row.tencost = 0;
  EXPECT_EQ(drawPrice(unpriced, row, 10), std::nullopt);
  EXPECT_EQ(drawPrice(unpriced, shipped<Act_12072Cfg>(1), 1), std::nullopt);
}

}  // namespace
}  // namespace korvath::rules
