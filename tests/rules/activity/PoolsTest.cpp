/*
 * Checks that prize pools built from the shipped activity tables keep their weights, groups,
 * points and chances. The first test turns a row into its pools and compares total weights alone,
 * which shows a weight read from the wrong column. The others take a single pool from drawPool and
 * ask it for the prize at a roll, or for the chance of a group or an item. The expected numbers
 * are those of the shipped rows, so a change to a table's weights has to be repeated here.
 */
#include "korvath/rules/activity/Pools.h"

#include <gtest/gtest.h>

#include <optional>

#include "korvath/rules/Weights.h"
#include "support/Numbers.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

// Yields one total for each pool, in the order pools() gives them, so a case also fixes how many
// pools a row makes.
template <class Row>
Numbers totals(std::int64_t key = 1) {
  return mapped(pools(shipped<Row>(key)), [](const PrizePool& pool) { return totalWeight(pool); });
}

// Totals run from 420 to 15000, so weights can't be assumed to add up to 10000.
TEST(Pools, EveryLayoutWeighsWhatItsTableSays) {
  const struct {
    const char* layout;
    Numbers actual;
    Numbers expected;
  } cases[] = {
      {"one pool", totals<Act_12062Cfg>(), {11214}},
      {"an officer's", totals<Act_12155Cfg>(), {9902}},
      {"with an entry of five numbers", totals<Act_12058Cfg>(5), {9997}},
      {"weight in fourth place", totals<Act_12013Cfg>(), {10188}},
      {"cards", totals<Act_12193Cfg>(), {3520}},
      {"weights beside bundles", totals<Act_12012Cfg>(111), {4362}},
      {"eight as one", totals<Act_12064Cfg>(), {10010}},
      {"fourteen as one", totals<Act_12104Cfg>(), {10008}},
      {"fourteen as one, without the special pool", totals<Act_12171Cfg>(), {10028}},
      {"three apart", totals<Act_12018Cfg>(), {634, 420, 720}},
      {"one a stage", totals<Act_12055Cfg>(), {9995, 10793, 11021, 10926, 11038}},
      {"one a chest", totals<Act_12103Cfg>(), {9996, 9996, 9996}},
      {"one a colour", totals<Act_12137Cfg>(), {10001, 10000, 15000}},
      {"lists of pools", totals<Act_12037Cfg>(), {10005}},
      {"ten alike", totals<Act_12005Cfg>(), {10000}},
      {"parts, some twice", totals<Act_12027Cfg>(), {10002}},
      {"one an officer", totals<Act_12031Cfg>(), {10004, 10004, 10004}},
      {"one a featured prize", totals<Act_12032Cfg>(2), {9999, 9999, 10001}},
      {"a carrier's", totals<Act_12039Cfg>(3), {900}},
      {"one a material", totals<Act_12056Cfg>(), {10002, 10002, 10002, 10002}},
  };
  for (const auto& each : cases) EXPECT_EQ(each.actual, each.expected) << each.layout;
}

// Rolls count from 0: sector 1 weighs 455 and owns rolls 0 to 454, so roll 455 is the first of
// sector 2. A roll equal to the total weight, 10010 for that pool, wins nothing.
TEST(Pools, APrizeTellsItsGroupAndItsPoints) {
  const struct {
    const char* what;
    PrizePool pool;
    std::int64_t roll;
    std::optional<Prize> prize;
  } cases[] = {
      {"last roll of sector 1", drawPool(shipped<Act_12064Cfg>(1)), 454, Prize{1, {{24000002, 1}}, 455}},
      {"first roll of sector 2", drawPool(shipped<Act_12064Cfg>(1)), 455, Prize{2, {{23000023, 1}}, 455}},
      {"past the last sector", drawPool(shipped<Act_12064Cfg>(1)), 10010, std::nullopt},
      {"last of fourteen", drawPool(shipped<Act_12076Cfg>(1)), 10027, Prize{14, {{24421003, 1}}, 85, 1}},
      {"slot of two stacks", drawPool(shipped<Act_12012Cfg>(112)), 0, Prize{1, {{11030001, 3}, {12020002, 2}}, 116}},
      {"points", drawPool(shipped<Act_12066Cfg>(1)), 0, Prize{1, {{24000056, 1}}, 1152, 2}},
      {"second chest", drawPool(shipped<Act_12106Cfg>(1), 2), 0, Prize{1, {{24400001, 1}}, 625, 20}},
      {"a rare mark is no points", drawPool(shipped<Act_12100Cfg>(1)), 9999, Prize{1, {{24700091, 1}}, 40, 0}},
      {"no pool 0", drawPool(shipped<Act_12106Cfg>(1), 0), 0, std::nullopt},
      {"no fourth chest", drawPool(shipped<Act_12106Cfg>(1), 4), 0, std::nullopt},
  };
  // Chests are numbered from 1, so for 0 and 4 drawPool must return something pick can take, and
  // the answer is nullopt, not an error.
  for (const auto& each : cases) EXPECT_EQ(pick(each.pool, each.roll), each.prize) << each.what;
}

TEST(Pools, ChancesAddUpOverAGroupOrAnItem) {
  // A chance is a weight over the total of its own pool. A group the pool lacks gives nullopt,
  // which differs from a chance of 0.
  EXPECT_EQ(groupChance(drawPool(shipped<Act_12064Cfg>(1)), 4), (Chance{3185, 10010}));
  EXPECT_EQ(groupChance(drawPool(shipped<Act_12064Cfg>(2)), 4), (Chance{2730, 10010}));
  EXPECT_EQ(groupChance(drawPool(shipped<Act_12064Cfg>(2)), 9), std::nullopt);

  EXPECT_EQ(itemChance(drawPool(shipped<Act_12083Cfg>(1)), 11050005), (Chance{4256, 10002}));  // five entries
  EXPECT_EQ(itemChance(drawPool(shipped<Act_12169Cfg>(1)), 29001156), (Chance{1494, 9999}));
  EXPECT_EQ(itemChance(drawPool(shipped<Act_12118Cfg>(1)), 21500065), (Chance{0, 10001}));  // shown, never won
  EXPECT_EQ(itemChance(drawPool(shipped<Act_12118Cfg>(2)), 24700089), std::nullopt);
  // The only entry weighs 0, so there is no total to divide by and even a listed item gets
  // nullopt.
  EXPECT_EQ(itemChance(asPrizes({{7, 1, 0}}), 7), std::nullopt);

  EXPECT_EQ(itemChance(drawPool(shipped<Act_12013Cfg>(1)), 22000028), (Chance{90, 10188}));
  EXPECT_EQ(itemChance(drawPool(shipped<Act_12031Cfg>(1), 3), 22000018), (Chance{163, 10004}));
  const PrizePool officer = drawPool(shipped<Act_12028Cfg>(1));
  // The entries of one item add up whatever their counts: the stack of two picked below is only
  // 464 of these 1855.
  EXPECT_EQ(itemChance(officer, 24000041), (Chance{1855, 10000}));
  // The roll after two of 24000041 passes over three of it, of weight 0.
  EXPECT_EQ(pick(officer, 4437), (Prize{.reward = {{24000041, 2}}, .weight = 464}));
  // Roll 4437 is the last of the stack of two and 4438 already belongs to the next item, so an
  // entry of weight 0 owns no roll.
  EXPECT_EQ(pick(officer, 4438), (Prize{.reward = {{24000043, 1}}, .weight = 927}));
}

}  // namespace
}  // namespace korvath::rules
