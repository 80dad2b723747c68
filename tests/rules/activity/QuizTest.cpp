/*
 * Checks when the quiz posts its chat lines and asks its questions, when its window is open, and
 * which line and prize an answer earns. The timing tests share one settings row through timing(),
 * and posts are compared as pairs of a second and a line id.
 */
#include "korvath/rules/activity/Quiz.h"

#include <gtest/gtest.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;
using Posts = std::vector<ChatPost>;

const qiangdaqitaCfg& timing() { return shipped<qiangdaqitaCfg>().row(); }

TEST(Quiz, TheCountdownAndTheQuestionsFillItsLength) {
  EXPECT_EQ(quizCountdown(timing()),
            (Posts{{5, 2}, {10, 3}, {15, 4}, {20, 14}, {120, 5}, {180, 6}, {240, 7}, {270, 13}, {300, 8}}));
  // Question 1 comes at second 300, together with the last countdown line, and question 10 comes
  // one timujiange before chixu, so the last question still has its full gap.
  EXPECT_EQ(questionTime(timing(), 1), 300);
  EXPECT_EQ(questionTime(timing(), 10), timing().chixu - timing().timujiange);
  EXPECT_EQ(questionReminders(timing(), 2), (Posts{{370, 17}, {380, 20}}));
  // Questions run from 1 to 10, and a number outside that gets an empty list.
  for (const std::int64_t question : {0, 11}) EXPECT_TRUE(questionReminders(timing(), question).empty()) << question;
  EXPECT_EQ(questionTime({.jiange = {5}, .number = 1}, 1), 0);
}

TEST(Quiz, RedPacketsKeepTheirOwnIntervals) {
  const Posts posts = redPacketPosts(timing());
  ASSERT_EQ(posts.size(), 8U);
  EXPECT_EQ(posts.front(), (ChatPost{60, 1001}));
  EXPECT_EQ(posts.back(), (ChatPost{120, 1008}));
}

// Times are the hour times 100 plus the minute, so 2059 is the last minute before 2100. As a plain
// number 1075 lies inside the window, but it names no minute and is refused.
TEST(Quiz, AWindowEndsBeforeItsClosingMinute) {
  for (const std::int64_t time : {1000, 2059}) EXPECT_TRUE(isInWindow(timing().hbtime, time)) << time;
  for (const std::int64_t time : {959, 1075, 2100}) EXPECT_FALSE(isInWindow(timing().hbtime, time)) << time;
}

TEST(Quiz, TheFirstRightAnswerHasALineOfItsOwn) {
  EXPECT_EQ(answerLine(timing(), QuizAnswer::First), 18);
  EXPECT_EQ(answerLine(timing(), QuizAnswer::Later), 19);
}

// Levels 39 and 40 sit on either side of a band's edge, and 91 is beyond the bands.
TEST(Quiz, PrizesGoByLevel) {
  const auto& prizes = shipped<qiangdajiangliCfg>();
  EXPECT_EQ(quizPrize(prizes, 39, QuizAnswer::First), (ItemPair{25000300, 1}));
  EXPECT_EQ(quizPrize(prizes, 40, QuizAnswer::First), (ItemPair{25000301, 1}));
  EXPECT_EQ(quizPrize(prizes, 40, QuizAnswer::Later), (ItemPair{25000304, 1}));
  EXPECT_EQ(quizPrize(prizes, 91, QuizAnswer::First), std::nullopt);
}

}  // namespace
}  // namespace korvath::rules
