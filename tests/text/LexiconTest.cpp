#include "korvath/text/Lexicon.h"

#include <gmock/gmock.h>
#include <pthread.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <type_traits>

#include "korvath/config/rows/Texts.h"
#include "support/Hex.h"
#include "support/LiteralLexicon.h"
#include "support/ShippedTables.h"
#include "support/TablesFrom.h"

namespace korvath::text {
namespace {

using config::lexiconconfig;
using Verdict = Lexicon::Verdict;

constexpr Locale kDomestic{.ABROAD = false, .LANGUAGE = GameDef::JIANTI};
constexpr Locale kOverseasEnglish{.ABROAD = true, .LANGUAGE = Language::English};

static_assert(!std::is_constructible_v<Lexicon, const config::Tables&, Locale>, "a temporary locale would dangle");

config::Tables tablesWithWords(const std::vector<std::string>& words) {
  std::string list;
  for (const std::string& word : words) list += (list.empty() ? "\"" : ", \"") + word + "\"";
  return tablesFrom({{"lexiconconfig", R"({"enNameCfg": [], "NameCfg": [)" + list + "]}"}});
}

/// Runs `work` on a thread with the stack of a phone's worker thread, and passes on what it throws.
void onSmallStack(std::function<void()> work) {
  std::exception_ptr thrown;
  std::function<void()> guarded = [&] {
    try {
      work();
    } catch (...) {
      thrown = std::current_exception();
    }
  };
  pthread_attr_t attributes;
  pthread_t thread;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, 512 * 1024), 0);
  const auto run = [](void* function) -> void* {
    (*static_cast<std::function<void()>*>(function))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &guarded), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  if (thrown) std::rethrow_exception(thrown);
}

/// Compares with the literal algorithm on texts made of the words, their beginnings and ends, and arbitrary bytes.
void expectLiteralAnswers(const config::Tables& tables, int textCount, std::mt19937& random) {
  const auto& words = tables.get<lexiconconfig>().row().NameCfg;
  const Lexicon lexicon{tables, kDomestic};
  const LiteralLexicon literal{words};
  for (int round = 0; round < textCount; ++round) {
    const std::size_t neighbours = random();  // a few words a text, so that they recur
    std::string text;
    for (auto pieces = random() % 20; pieces > 0; --pieces) {
      const std::string_view word = words[(neighbours + random() % 6) % words.size()];
      const std::size_t cut = random() % word.size();
      const std::string noise{static_cast<char>(random())};
      const std::string_view choices[] = {word, word, word.substr(0, cut), word.substr(cut), noise, "*"};
      text += choices[random() % std::size(choices)];
    }
    ASSERT_EQ(lexicon.filter(text), literal.filter(text)) << text;
    ASSERT_EQ(lexicon.isLegal(text), literal.isLegal(text)) << text;
  }
}

TEST(Lexicon, AnswersAsTheLiteralAlgorithmWithTheShippedWords) {
  std::mt19937 random{1};
  expectLiteralAnswers(shippedTables(), 1000, random);
}

TEST(Lexicon, AnswersAsTheLiteralAlgorithmWithWordsThatOverlapInEveryWay) {
  // Letters as the table spells them, with their sizes in bytes: a NUL, and bytes from both ends of their range.
  const std::pair<std::string, std::size_t> letters[] = {
      {"a", 1}, {"b", 1}, {R"(\u0000)", 1}, {"\xC3\xA9", 2}, {"\xF4\x8F\xBF\xBF", 4}};
  std::mt19937 random{2};
  for (int round = 0; round < 150 && !HasFailure(); ++round) {
    // Over one to three letters, words begin, end and stand inside each other.
    const std::size_t first = random() % std::size(letters);
    const std::size_t count = 1 + random() % 3;
    std::vector<std::string> words(1 + random() % 8);
    for (std::string& word : words) {
      const std::size_t length = 1 + random() % 6;
      std::size_t bytes = 0;
      for (std::size_t letter = 0; letter < length || bytes < 3; ++letter) {
        const auto& [spelling, size] = letters[(first + random() % count) % std::size(letters)];
        word += spelling;
        bytes += size;
      }
    }
    SCOPED_TRACE(testing::PrintToString(words));
    expectLiteralAnswers(tablesWithWords(words), 20, random);
  }
}

TEST(Lexicon, FindsAndMasksTagsUnderEitherWordSet) {
  const std::string padding(54, 'x');
  const struct {
    std::string text, word, filtered;
  } cases[] = {
      {"", "", ""},
      {"<", "", "<"},
      {"</s><e>", "", "</s><e>"},
      {"<E>", "<E>", "**"},
      {"a<b>c", "<b>", "a**c"},
      {"<b><a>", "<b>", "****"},
      {"<a>x<a>", "<a>", "**x**"},
      {"<<a>>", "<a>", "<**>"},
      {padding + "<s>xyz", "<s>", padding + "**xyz"},
  };
  for (const Locale& locale : {kDomestic, kOverseasEnglish}) {
    const Lexicon lexicon{shippedTables(), locale};
    for (const auto& [text, word, filtered] : cases) {
      EXPECT_EQ(lexicon.isLegal(text), (Verdict{word.empty(), word})) << text;
      EXPECT_EQ(lexicon.filter(text), filtered) << text;
    }
  }
}

TEST(Lexicon, TheWordMetFirstIsMaskedEverywhere) {
  const Lexicon lexicon{tablesWithWords({"abc", "abcd", "cde"}), kDomestic};
  EXPECT_EQ(lexicon.isLegal("abcd").word, "abc");
  EXPECT_EQ(lexicon.filter("abcd"), "**d");
  EXPECT_EQ(lexicon.filter("abcde cde"), "**de **");
  EXPECT_EQ(lexicon.filter("cde abcde"), "** ab**");
}

TEST(Lexicon, OnlyTheFilterHasAWindow) {
  const std::string fits(51, 'a');
  const std::string tooLong(52, 'b');
  const Lexicon lexicon{tablesWithWords({fits, tooLong}), kDomestic};
  EXPECT_EQ(lexicon.filter(tooLong + fits), tooLong + "**");
  EXPECT_EQ(lexicon.isLegal(tooLong + fits).word, tooLong);
}

TEST(Lexicon, FindsAListedWordOfAMegabyteBuiltOnASmallStack) {
  // Only the first byte starts a listed word, so no search walks far from any other start.
  const std::string word = 'k' + std::string((1 << 20) - 1, 'a');
  const config::Tables tables = tablesWithWords({word, "bab"});
  std::optional<Lexicon> lexicon;
  onSmallStack([&] { lexicon.emplace(tables, kDomestic); });
  EXPECT_EQ(lexicon->isLegal("b" + word).word, word);
  EXPECT_TRUE(lexicon->isLegal(word.substr(0, word.size() - 1)).legal);
  EXPECT_EQ(lexicon->filter(word + "bab"), word + "**");
}

TEST(Lexicon, FindsTheWordThatEndsALongTextOfWhichEveryByteBeginsOne) {
  // Every byte of the text begins the long word, and only a last byte can end a word. Only the answers are checked: a
  // search from each byte as far as the word reaches gives them too, after reading 3 billion bytes.
  const std::string word = std::string(10000, 'a') + 'b';
  const std::string text(300000, 'a');
  const Lexicon lexicon{tablesWithWords({word, "aac"}), kDomestic};
  EXPECT_TRUE(lexicon.isLegal(text).legal);
  EXPECT_EQ(lexicon.isLegal(text + "b").word, word);
  EXPECT_EQ(lexicon.isLegal(text + "ac").word, "aac");
  EXPECT_EQ(lexicon.filter(text + "b"), text + "b");
}

using Bits = std::uint64_t;

constexpr Bits inverseOf(Bits odd) {
  Bits inverse = odd;
  for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
  return inverse;
}

constexpr Bits shiftMix(Bits bits) { return bits ^ bits >> 47; }  // its own inverse

constexpr Bits kGoal = 0x0123456789ABCDEF;

/// libstdc++'s hash of 16 bytes is MurmurHash64A with the seed 0xc70f6907. Each half k goes through m·shiftMix(k·m), is
/// xored into the state, and the state is multiplied by m; so the second half is solved from the state the first left.
constexpr Bits murmurSecondHalf(Bits first) {
  constexpr Bits m = 0xC6A4A7935BD1E995;
  constexpr Bits inverse = inverseOf(m);
  const Bits state = (0xC70F6907 ^ 16 * m ^ m * shiftMix(first * m)) * m;
  return inverse * shiftMix((state ^ kGoal * inverse) * inverse);
}

/// libc++'s is CityHash's hashLen16(first, v) ^ second, where v = rotr(second + 16, 16); so the first half is solved.
constexpr Bits cityFirstHalf(Bits second) {
  constexpr Bits m = 0x9DDFEA08EB382D69;
  constexpr Bits inverse = inverseOf(m);
  const Bits v = std::rotr(second + 16, 16);
  const Bits outer = shiftMix((kGoal ^ second) * inverse);
  return shiftMix(outer * inverse ^ v) * inverse ^ v;
}

/// 16-byte words that all have one `std::hash`, for the standard library at hand. One half of each word is chosen, as
/// letters that count up, and the other is solved so that the hash comes out at one value. A word is kept where the
/// solved half is ASCII without a `*`, as a listed word may be.
std::vector<std::string> wordsOfOneStdHash(std::size_t count) {
  const auto word = [](Bits first, Bits second) {
    std::string bytes(16, '\0');
    std::memcpy(bytes.data(), &first, 8);
    std::memcpy(bytes.data() + 8, &second, 8);
    return bytes;
  };
  const auto ofOneHash = [&](auto make) {
    return std::hash<std::string_view>{}(make(1)) == std::hash<std::string_view>{}(make(2));
  };
  const auto letters = [](std::uint64_t number) {
    Bits bits = 0;
    for (int place = 0; place < 8; ++place, number /= 26) bits |= Bits{'a' + number % 26} << 8 * place;
    return bits;
  };
  const auto murmur = [&](std::uint64_t number) { return word(letters(number), murmurSecondHalf(letters(number))); };
  const auto city = [&](std::uint64_t number) { return word(cityFirstHalf(letters(number)), letters(number)); };
  const bool isMurmur = ofOneHash(murmur);
  EXPECT_TRUE(isMurmur || ofOneHash(city)) << "no recipe here for this standard library's std::hash";

  std::vector<std::string> words;
  for (std::uint64_t number = 0; words.size() < count; ++number) {
    std::string made = isMurmur ? murmur(number) : city(number);
    if (std::all_of(made.begin(), made.end(), [](char byte) { return (byte & ~0x7F) == 0 && byte != '*'; })) {
      words.push_back(std::move(made));
    }
  }
  return words;
}

// Words of one `std::hash`, each once in a text, as a table and a player could send them. The filter finds their
// places by a keyed hash, so they spread over its buckets as any others would; on `std::hash` they took one bucket,
// and the filter took time in the square of their number.
TEST(Lexicon, WordsChosenToCollideSpreadOverTheBuckets) {
  constexpr std::size_t kWords = 4000;
  const std::vector<std::string> words = wordsOfOneStdHash(kWords);
  std::set<std::size_t> hashes;
  for (const std::string& word : words) hashes.insert(std::hash<std::string_view>{}(word));
  ASSERT_EQ(hashes.size(), 1U);

  std::vector<std::string> spelt;  // every byte escaped, since some are control characters or quotes
  for (const std::string& word : words) {
    const std::string digits = toHex({reinterpret_cast<const std::uint8_t*>(word.data()), word.size()});
    std::string escaped;
    for (std::size_t at = 0; at < digits.size(); at += 2) escaped += "\\u00" + digits.substr(at, 2);
    spelt.push_back(escaped);
  }
  const Lexicon lexicon{tablesWithWords(spelt), kDomestic};
  std::string text;
  std::string masked;
  for (const std::string& word : words) {
    text += word + '\n';
    masked += "**\n";
  }
  EXPECT_EQ(lexicon.filter(text), masked);

  detail::PlacesOfWords places;
  for (std::size_t at = 0; at < words.size(); ++at) places[words[at]].push_back(at * 17);
  std::size_t fullest = 0;
  for (std::size_t bucket = 0; bucket < places.bucket_count(); ++bucket) {
    fullest = std::max(fullest, places.bucket_size(bucket));
  }
  EXPECT_LE(fullest, 12U);
}

TEST(Lexicon, TheWordSetFollowsTheLocaleAtEachCall) {
  Locale locale;
  const Lexicon lexicon{shippedTables(), locale};
  for (const bool abroad : {false, true}) {
    for (const Language language : kLanguages) {
      locale = {abroad, language};
      const bool tagsOnly = abroad && languageCode(language) >= 104;
      EXPECT_EQ(lexicon.isLegal("null").legal, tagsOnly);
      EXPECT_EQ(lexicon.filter("nil 系統 NULL"), tagsOnly ? "nil 系統 NULL" : "** ** NULL");
    }
  }
}

TEST(Lexicon, ForbiddenCharactersAreThoseOfTheEditionAtLoad) {
  Locale locale = kDomestic;
  const Lexicon domestic{shippedTables(), locale};
  locale.ABROAD = true;
  const Lexicon overseas{shippedTables(), locale};

  EXPECT_EQ(domestic.delErrorChar("#a b\u3000c\\\\d##"), "abcd");
  EXPECT_EQ(overseas.delErrorChar("#a b\u3000c\\\\d##"), "a b\u3000cd");
  EXPECT_EQ(domestic.delErrorChar("\xE3#\x80\x80"), "\u3000") << "bytes that meet after their turn stay";
  EXPECT_EQ(overseas.filter(overseas.delErrorChar("<#s>")), "**");
}

TEST(Lexicon, AnAbsentTextIsLegalAndStaysAbsent) {
  const Lexicon lexicon{shippedTables(), kDomestic};
  EXPECT_EQ(lexicon.isLegal(std::nullopt), (Verdict{true, ""}));
  EXPECT_EQ(lexicon.filter(std::nullopt), std::nullopt);
  EXPECT_EQ(lexicon.delErrorChar(std::nullopt), std::nullopt);
  EXPECT_EQ(lexicon.delErrorChar(""), "");
}

TEST(Lexicon, RefusesAWordThatBreaksTheFormAndQuotesItOnOneShortLine) {
  // The words as the file spells them, and as the error shows them.
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"ab", R"("ab")"},
      {"a*b", R"("a*b")"},
      {R"(a\u0000)", R"("a\u0000")"},
      {R"(a\n*)", R"("a\n*")"},
      {R"(\"\\)", R"("\"\\")"},
      {std::string(100000, 'a') + '*', '"' + std::string(40, 'a') + R"("...)"},
      {R"(\u2028*)", R"("\u2028*")"},
      {R"(\u2029*)", R"("\u2029*")"},
      {R"(\u202a*)", R"("\u202a*")"},
      {R"(\u202b*)", R"("\u202b*")"},
      {R"(\u202c*)", R"("\u202c*")"},
      {R"(\u202d*)", R"("\u202d*")"},
      {R"(\u202e*)", R"("\u202e*")"},
      {R"(\u2066*)", R"("\u2066*")"},
      {R"(\u2067*)", R"("\u2067*")"},
      {R"(\u2068*)", R"("\u2068*")"},
      {R"(\u2069*)", R"("\u2069*")"},
      {R"(\u200e*)", R"("\u200e*")"},
      {R"(\u200f*)", R"("\u200f*")"},
      {R"(\u061c*)", R"("\u061c*")"},
      {R"(\u200b\u00ad\ufeff*)", R"("\u200b\u00ad\ufeff*")"},
      {R"(\udb40\udc01\udb40\udc41*)", R"("\udb40\udc01\udb40\udc41*")"},
      {R"(\u2010\u2065\udb40\udc80*)", "\"\u2010\u2065\U000e0080*\""},
  };
  for (const auto& each : cases) {
    const auto load = [&] { return Lexicon{tablesWithWords({"fine", each.first}), kDomestic}; };
    EXPECT_THAT(load, testing::ThrowsMessage<config::TableError>(testing::StrEq(
                          std::string{lexiconconfig::kModule.path} + ".json: row 1, field NameCfg: word 2, " +
                          each.second + ", must have three bytes or more, and no *")));
  }
}

TEST(Lexicon, BothShippedSetsHoldEveryOpeningTagButOne) {
  const lexiconconfig& words = shipped<lexiconconfig>().row();
  std::vector<std::string> tags;
  for (const char letter : std::string_view{"abcdfghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
    tags.push_back({'<', letter, '>'});
  }
  EXPECT_THAT(words.enNameCfg, testing::UnorderedElementsAreArray(tags));
  EXPECT_THAT(words.NameCfg, testing::IsSupersetOf(tags));
}

}  // namespace
}  // namespace korvath::text
