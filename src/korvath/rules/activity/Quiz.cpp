/*
 * Works out when the lines of the quiz and the red-packet announcements are posted, and what a
 * right answer wins. Configured gaps are summed into a countdown, whose last post fixes the time
 * of question 1; later questions, and the reminders after each, are offsets from there.
 */
#include "korvath/rules/activity/Quiz.h"

#include "korvath/rules/Arithmetic.h"
#include "korvath/rules/ClockTime.h"
#include "korvath/rules/Lists.h"

namespace korvath::rules {
namespace {

// Gaps of 5, 3 and 2 give posts at 5, 8 and 10. `next` carries the running time from one call to
// the next, so the pairs must be visited in order.
std::vector<ChatPost> postsAfterGaps(const std::vector<std::int64_t>& gaps, const std::vector<std::int64_t>& ids) {
  std::int64_t time = 0;
  const auto next = [&](std::int64_t, std::int64_t gap, std::int64_t id) {
    time = checkedAdd(time, gap);
    return ChatPost{time, id};
  };
  return zip(next, gaps, ids);
}

}  // namespace

bool isInWindow(config::ChatEventWindow window, std::int64_t clockTime) {
  // Clock times compare as plain numbers, so a window whose end is not above its start holds no
  // time.
  return splitClockTime(clockTime) && window.start <= clockTime && clockTime < window.end;
}

std::vector<ChatPost> quizCountdown(const config::qiangdaqitaCfg& timing) {
  return postsAfterGaps(timing.jiange, timing.jianggegonggao);
}

std::optional<std::int64_t> questionTime(const config::qiangdaqitaCfg& timing, std::int64_t question) {
  if (question < 1 || question > timing.number) return std::nullopt;
  const std::vector<ChatPost> countdown = quizCountdown(timing);
  // With a countdown that ends at 10 and a `timujiange` of 30, question 3 comes at 10 + 2 * 30 =
  // 70. Without a countdown, question 1 comes at 0.
  return checkedAdd(countdown.empty() ? 0 : countdown.back().time, checkedMultiply(question - 1, timing.timujiange));
}

std::vector<ChatPost> questionReminders(const config::qiangdaqitaCfg& timing, std::int64_t question) {
  std::vector<ChatPost> posts;
  if (const std::optional<std::int64_t> asked = questionTime(timing, question)) {
    for (const auto& [seconds, lineId] : timing.noone) posts.push_back({checkedAdd(*asked, seconds), lineId});
  }
  return posts;
}

std::int64_t answerLine(const config::qiangdaqitaCfg& timing, QuizAnswer answer) {
  return answer == QuizAnswer::First ? timing.first : timing.other;
}

std::optional<config::ItemPair> quizPrize(const config::Table<config::qiangdajiangliCfg>& prizes,
                                          std::int64_t playerLevel, QuizAnswer answer) {
  const config::qiangdajiangliCfg* prize = prizes.find(playerLevel);
  if (!prize) return std::nullopt;
  return answer == QuizAnswer::First ? prize->jiangli : prize->anweijiang;
}

std::vector<ChatPost> redPacketPosts(const config::qiangdaqitaCfg& timing) {
  return postsAfterGaps(timing.hbjiange, timing.hbgonggao);
}

}  // namespace korvath::rules
