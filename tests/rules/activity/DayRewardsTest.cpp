/*
 * Checks the rewards given by day, which the shipped activities store in different layouts: as a
 * whole table, or within one row, some with two tracks. The dayReward overloads hide the layout,
 * so one helper puts the same questions to them all. Making up a missed sign-in is checked apart,
 * as it also depends on today's date and on what was already claimed.
 */
#include "korvath/rules/activity/DayRewards.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;

// Tests both ends of a calendar: the last day on the last track must end with the given item, day
// 1 must exist, and day 0, the day after the last and one track too many must give nothing. Source
// is either a table or a row.
template <class Source>
void expectCalendar(const Source& source, std::int64_t lastDay, std::int64_t tracks, ItemPair lastEndsWith) {
  SCOPED_TRACE(lastEndsWith.id);
  EXPECT_EQ(dayReward(source, lastDay, tracks).value().back(), lastEndsWith);
  EXPECT_TRUE(dayReward(source, 1));
  EXPECT_FALSE(dayReward(source, 0));
  EXPECT_FALSE(dayReward(source, lastDay + 1));
  EXPECT_FALSE(dayReward(source, 1, tracks + 1));
}

TEST(DayRewards, EveryLayoutRunsFromDayOneToItsLast) {
  expectCalendar(shipped<Act_12045Cfg>(), 14, 1, {24000001, 5});
  expectCalendar(shipped<XiaoMirewardCfg>(), 7, 1, {24000001, 8});
  expectCalendar(shipped<Act_12048Cfg>(1), 3, 1, {20000001, 15});
  expectCalendar(shipped<Act_12129Cfg>(3), 7, 1, {24700163, 4});
  expectCalendar(shipped<Act_12150Cfg>(1), 7, 1, {24000002, 7});
  // With two tracks, the expected item is read from the second, and track 3 must be refused.
  expectCalendar(shipped<Act_12122Cfg>(1), 7, 2, {14050001, 10});
  expectCalendar(shipped<Act_12173Cfg>(1), 7, 2, {22000017, 1});
}

TEST(DayRewards, ASingleBundleServesEveryDay) {
  const auto& signIn = shipped<Act_12057Cfg>(1);
  // This layout has no last day, so day 40 still pays, yet day 0 is refused as elsewhere.
  EXPECT_EQ(dayReward(signIn, 40), (Bundle{{20000001, 30}, {24000001, 10}, {24000003, 3}}));
  EXPECT_FALSE(dayReward(signIn, 0));
}

TEST(DayRewards, AMissedRechargeSignInIsMadeUpForItsPriceByTheDay) {
  const auto& smaller = shipped<Act_12025Cfg>(1);
  // Day 1 is made up on day 2: the result carries both the price, 500, and the reward, so the
  // caller can charge and grant together.
  EXPECT_EQ(makeUpSignIn(smaller, 1, 2, false), (MakeUp{500, {{24000137, 1}}}));
  EXPECT_EQ(makeUpSignIn(shipped<Act_12025Cfg>(2), 6, 7, false), (MakeUp{500, {{24000124, 1}}}));

  const struct {
    const char* why;
    std::int64_t day;
    std::int64_t today;
    bool signedIn;
  } refused[] = {
      {"today, which a recharge may still earn", 3, 3, false},
      {"a day to come", 4, 3, false},
      {"before the first day", 0, 3, false},
      {"signed in, or made up before", 2, 3, true},
  };
  for (const auto& each : refused) {
    EXPECT_EQ(makeUpSignIn(smaller, each.day, each.today, each.signedIn), std::nullopt) << each.why;
  }

  Act_12025Cfg odd = smaller;
  odd.buqian = 0;
  EXPECT_EQ(makeUpSignIn(odd, 1, 2, false), std::nullopt) << "free";
  // Starting again from the good row restores the price, so the empty reward is the sole reason
  // for the refusal.
  odd = smaller;
  odd.reward.clear();
  EXPECT_EQ(makeUpSignIn(odd, 1, 2, false), std::nullopt) << "nothing to grant";
}

}  // namespace
}  // namespace korvath::rules
