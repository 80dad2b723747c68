#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/Table.h"
#include "korvath/config/rows/ActivityQuiz.h"

// The daily quiz in the chat channel, and the red-packet announcements. The quiz's times are in seconds from its first
// line.

namespace korvath::rules {

struct ChatPost {
  std::int64_t time = 0;
  std::int64_t id = 0;  ///< of a quiz line or a red-packet announcement

  bool operator==(const ChatPost&) const = default;
};

enum class QuizAnswer { First, Later };

/// Whether a clock time, 1905 for 19:05, lies in the window; its end does not.
bool isInWindow(config::ChatEventWindow window, std::int64_t clockTime);

/// The lines that follow the first and lead up to the questions.
std::vector<ChatPost> quizCountdown(const config::qiangdaqitaCfg& timing);

/// When a question, counted from 1, is asked: the first as the countdown ends. None for one that the quiz does not
/// have.
std::optional<std::int64_t> questionTime(const config::qiangdaqitaCfg& timing, std::int64_t question);

/// The lines that are posted for as long as nobody has answered that question rightly.
std::vector<ChatPost> questionReminders(const config::qiangdaqitaCfg& timing, std::int64_t question);

/// The id of the line that is posted for a right answer.
std::int64_t answerLine(const config::qiangdaqitaCfg& timing, QuizAnswer answer);

/// What a right answer wins; none for a level without a row.
std::optional<config::ItemPair> quizPrize(const config::Table<config::qiangdajiangliCfg>& prizes,
                                          std::int64_t playerLevel, QuizAnswer answer);

/// One series of announcements, timed from its start. As in the countdown, each interval comes before its post.
std::vector<ChatPost> redPacketPosts(const config::qiangdaqitaCfg& timing);

}  // namespace korvath::rules
