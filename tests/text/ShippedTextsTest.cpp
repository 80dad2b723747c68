/*
 * Walks the shipped tables and holds each translation against its Chinese text. The tests differ
 * in where they find the texts: twins of table fields, rows of the text tables, and the string
 * tables of each language. All three pass them to expectTranslation, which compares placeholders
 * and looks for text left in Chinese. The last two tests check a few update strings and the list
 * of selectable languages.
 */
#include <gmock/gmock.h>

#include <string>

#include "korvath/config/rows/Texts.h"
#include "korvath/text/Format.h"
#include "korvath/text/Split.h"
#include "korvath/text/Texts.h"
#include "support/ShippedTables.h"

// The shipped texts are complete, and their translations fit the code that fills and splits them.

namespace korvath::text {
namespace {

/// The placeholders of a format in their order, such as `%d%s`, with a `?` for each `%` that a format may not have.
/// Empty for a text without placeholders, in which a `%` is a plain sign.
std::string placeholdersOf(std::string_view text) {
  std::string found;
  // Steps over both characters of a token, so the second `%` of `%%` never starts another one. A
  // `%` at the very end gives a token of one character, which counts as `?`.
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 2)) {
    const std::string_view token = text.substr(at, 2);
    if (token != "%%") found += token == "%d" || token == "%s" ? token : "?";
  }
  // Without a real placeholder, found holds only `?` marks, and these are dropped: `50%` gives an
  // empty string, but `%d%` gives `%d?`.
  return found.find('%') == std::string::npos ? "" : found;
}

/// Whether the text holds a Chinese character, U+4E00 to U+9FFF.
bool holdsChinese(std::string_view text) {
  // Written as at + 1 so that an empty text doesn't wrap size() - 1 round to a huge number.
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto next = static_cast<unsigned char>(text[at + 1]);
    // In UTF-8, U+4E00 is E4 B8 80 and U+9FFF is E9 BF BF, so only the lead E4 needs a look at its
    // second byte. Continuation bytes end at BF and can't pass for a lead.
    if ((lead == 0xE4 && next >= 0xB8) || (lead >= 0xE5 && lead <= 0xE9)) return true;
  }
  return false;
}

/// A text in the language of `code`, translated from the simplified-Chinese one.
void expectTranslation(std::int64_t code, std::string_view text, std::string_view chinese) {
  EXPECT_NE(text, "");
  if (code != languageCode(GameDef::FANTI) && code != languageCode(GameDef::JIANTI)) {
    EXPECT_FALSE(holdsChinese(text)) << "a copy of the Chinese, not a translation: " << text;
  }
  // Order counts as well as number: `%s%d` doesn't match `%d%s`.
  EXPECT_EQ(placeholdersOf(text), placeholdersOf(chinese)) << text;
  // Catches a stray `%` that the Chinese text has too, which the comparison above would let
  // through.
  EXPECT_THAT(placeholdersOf(text), testing::Not(testing::HasSubstr("?"))) << text;
}

/// Checks the twin of one field in every language.
void expectTranslatedField(const config::AnyTable& table, std::int64_t key, std::string_view name, std::int64_t twin) {
  SCOPED_TRACE(testing::Message() << table.module().path << ", row " << key << ", " << name << ", text " << twin);
  const config::PZdescCfg* row = shipped<config::PZdescCfg>().find(twin);
  // A failed ASSERT leaves only this function, so the caller goes on to the next twin.
  ASSERT_NE(row, nullptr);
  const auto source = table.field(key, name);
  ASSERT_TRUE(source && (source->string() || source->list()));

  // Texts refers to this locale, so setting LANGUAGE in the loop below changes what the next
  // lookup gives.
  Locale locale;
  const Texts texts{shippedTables(), locale};
  for (const auto& [code, text] : row->name_N()) {
    SCOPED_TRACE(code);
    // value() throws for a code that has no language, which fails the test.
    locale.LANGUAGE = languageFromCode(code).value();
    if (source->string()) {
      EXPECT_EQ(texts.field(table, key, name), text);
      expectTranslation(code, text, row->name_102);
      continue;
    }
    // Only a twin with the right number of texts is shown in place of the source.
    const auto shown = texts.listField(table, key, name);
    const auto chinese = detail::split(row->name_102, '|');
    ASSERT_EQ(shown, detail::split(text, '|'));
    // Guards the loop below, which uses one index for both lists.
    ASSERT_EQ(shown.size(), chinese.size());
    for (std::size_t index = 0; index < shown.size(); ++index) expectTranslation(code, shown[index], chinese[index]);
  }
}

TEST(ShippedTexts, EveryTwinOfEveryTableIsTranslated) {
  int twins = 0;
  forEachShippedTwin([&](const config::Module&, const config::AnyTable& table, std::int64_t key,
                         std::string_view source, std::int64_t twin) {
    expectTranslatedField(table, key, source, twin);
    ++twins;
  });
  // Without this, the test would pass if no twin were visited at all.
  EXPECT_GT(twins, 0);
}

TEST(ShippedTexts, EveryRowOfTheTextTablesIsTranslated) {
  // The caller names the Chinese column, as it is name_102 in one table and name_0 in the other
  // two.
  const auto expectTranslatedRows = [](const auto& table, auto source) {
    for (const auto& row : table) {
      SCOPED_TRACE(row.key);
      for (const auto& [code, text] : row.name_N()) expectTranslation(code, text, row.*source);
    }
  };
  expectTranslatedRows(shipped<config::PZdescCfg>(), &config::PZdescCfg::name_102);
  expectTranslatedRows(shipped<config::UIdescCfg>(), &config::UIdescCfg::name_0);
  expectTranslatedRows(shipped<config::ServerdescCfg>(), &config::ServerdescCfg::name_0);
}

TEST(ShippedTexts, TheStringTablesHoldTheSameKeys) {
  const auto& chinese = shipped<config::languageconfig_102>().row().texts;
  const auto expectTranslatedStrings = [&](std::int64_t code, const auto& table) {
    SCOPED_TRACE(code);
    const auto& strings = table.row().texts;
    // Equal sizes, together with each key being found in the Chinese table, mean that neither side
    // has a key the other lacks.
    EXPECT_EQ(strings.size(), chinese.size());
    for (const auto& [key, text] : strings) {
      // Stops this table's check before chinese.at would throw for the missing key.
      ASSERT_TRUE(chinese.contains(key)) << key;
      expectTranslation(code, text, chinese.at(key));
    }
  };
  expectTranslatedStrings(101, shipped<config::languageconfig_101>());
  // Compares the table with itself, which still catches empty texts and stray `%` signs.
  expectTranslatedStrings(102, shipped<config::languageconfig_102>());
  expectTranslatedStrings(104, shipped<config::languageconfig_104>());
  expectTranslatedStrings(105, shipped<config::languageconfig_105>());
  expectTranslatedStrings(106, shipped<config::languageconfig_106>());
  expectTranslatedStrings(107, shipped<config::languageconfig_107>());
  expectTranslatedStrings(108, shipped<config::languageconfig_108>());
}

TEST(ShippedTexts, TheUpdateStringsFitTheirUseInEveryLanguage) {
  Locale locale;
  const Texts texts{shippedTables(), locale};
  for (const Language language : kLanguages) {
    SCOPED_TRACE(languageCode(language));
    locale.LANGUAGE = language;
    // A text with a placeholder writes a plain percent sign as `%%`, so `(%d%%)` filled with 42
    // reads `(42%)`.
    EXPECT_THAT(format(texts.string("update_tips4").value(), {42}), testing::HasSubstr("(42%)"));
    EXPECT_THAT(texts.string("update_tips21").value(),
                testing::HasSubstr(language == GameDef::JIANTI ? "Strelan" : "Korvath"));
    // These keys come in pairs that share a text, so a change to one has to be made to the other
    // in each language.
    EXPECT_EQ(texts.string("update_tips17"), texts.string("update_tips19"));
    EXPECT_EQ(texts.string("update_tips20"), texts.string("update_tips23"));
  }
}

TEST(ShippedTexts, TheSelectableLanguagesAreThoseWithACode) {
  for (std::int64_t code = 100; code < 110; ++code) {
    // Checks both directions: a code with a row needs a language, and a code without one must have
    // no language.
    EXPECT_EQ(languageFromCode(code).has_value(), shipped<config::GuoJiaYuYanCfg>().contains(code)) << code;
  }
}

}  // namespace
}  // namespace korvath::text
