/*
 * Checks the label texts of milestones and progress, where a %d in the row's text is replaced by a
 * threshold or by the player's count. The fixture joins the shipped tables and a Locale into a
 * Texts object, and tests switch the language by changing that Locale. The last test goes through
 * the supported languages to see that the numbers really appear.
 */
#include "korvath/rules/activity/Labels.h"

#include <gmock/gmock.h>

#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;
using testing::HasSubstr;
using testing::Optional;

class Labels : public testing::Test {
 protected:
  // Looks for the threshold's digits in the label of each milestone in the table, so a translation
  // that lost its placeholder fails.
  template <class Row>
  void expectEveryLabelToFill() {
    for (const Row& row : shipped<Row>()) {
      for (const auto& [number, threshold] : row.condition_N()) {
        EXPECT_THAT(milestoneLabel(texts, row, number), Optional(HasSubstr(std::to_string(threshold))));
      }
    }
  }

  // Has to stand before texts, which is built from it: members are initialised in the order of
  // their declaration.
  text::Locale locale;
  text::Texts texts{shippedTables(), locale};
};

TEST_F(Labels, TakeTheThresholdOrThePlayersCount) {
  const auto& research = shipped<Act_12104Cfg>(1);
  EXPECT_EQ(milestoneLabel(texts, research, 1), "研究2次");
  // The colour marks stay in the text, directly against the inserted 250.
  EXPECT_EQ(milestoneLabel(texts, research, 5), "累计研究#75fb5e250次#ffffff领取豪华大奖");
  EXPECT_EQ(progressLabel(texts, research, 37), "当前已研究37次");

  // Changing the Locale is enough; the same texts object answers in English from here on. The
  // pattern leaves out the first letter, so either case matches.
  locale.LANGUAGE = text::Language::English;
  EXPECT_THAT(milestoneLabel(texts, research, 1), Optional(HasSubstr("esearch")));
  EXPECT_THAT(progressLabel(texts, research, 37), Optional(HasSubstr("esearch")));
}

TEST_F(Labels, AreNoneWhereTheRowHasNone) {
  EXPECT_FALSE(milestoneLabel(texts, shipped<Act_12104Cfg>(1), 6));
  // There is one text in the list, so number 2 has none.
  EXPECT_FALSE(milestoneLabel(texts, Act_12105Cfg{.quest = {"%d"}}, 2));
  EXPECT_FALSE(progressLabel(texts, shipped<Act_12012_QianCfg>(3), 1));
  EXPECT_FALSE(progressLabel(texts, shipped<Act_12012_QianCfg>(1), -1));
}

TEST_F(Labels, LeaveEveryOtherPercentSignAlone) {
  // The text is not treated as a printf format: %s, the lone percent sign and the double one come
  // through unchanged, and %d alone becomes 7.
  EXPECT_EQ(progressLabel(texts, Act_12104Cfg{.count = "%s 50% %d%%"}, 7), "%s 50% 7%%");
  // With two placeholders both take the threshold.
  EXPECT_EQ(milestoneLabel(texts, Act_12105Cfg{.quest = {"%d/%d"}, .condition_1 = 3}, 1), "3/3");
}

TEST_F(Labels, FillInEveryLanguage) {
  for (const text::Language language : text::kLanguages) {
    SCOPED_TRACE(text::languageCode(language));
    locale.LANGUAGE = language;
    expectEveryLabelToFill<Act_12012_QianCfg>();
    expectEveryLabelToFill<Act_12056Cfg>();
    expectEveryLabelToFill<Act_12062Cfg>();
    expectEveryLabelToFill<Act_12104Cfg>();
    expectEveryLabelToFill<Act_12105Cfg>();
    EXPECT_THAT(progressLabel(texts, shipped<Act_12012_QianCfg>(1), 37), Optional(HasSubstr("37")));
    EXPECT_THAT(progressLabel(texts, shipped<Act_12104Cfg>(1), 37), Optional(HasSubstr("37")));
  }
}

}  // namespace
}  // namespace korvath::rules
