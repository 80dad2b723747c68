#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>

#include "korvath/config/KeyHash.h"
#include "korvath/config/Rows.h"
#include "korvath/config/Utf8.h"
#include "support/ShippedTables.h"
#include "support/TablesFrom.h"

namespace korvath::config {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

Value list(std::initializer_list<std::int64_t> integers) {
  return Value{Value::List(integers.begin(), integers.end())};
}

TEST(Tables, ATableIsReadOnceAndIsTheSameByTypeAndByPath) {
  std::vector<std::string> opened;
  const Tables tables{[&](const std::string& path) {
    opened.push_back(path);
    return directory(KORVATH_DATA_DIR)(path);
  }};
  EXPECT_EQ(&tables.load("res/abroad/config/ShopCfg"), &tables.get<ShopCfg>());
  EXPECT_THAT(opened, ElementsAre("res/abroad/config/ShopCfg.json"));
}

// The path is the caller's, and may come from anywhere: the error quotes it as it quotes a name from a file.
TEST(Tables, APathThatNamesNoModuleOpensNoFileAndIsQuoted) {
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"ShopCfg", R"("ShopCfg")"},
      {"res/config/ShopCfg", R"("res/config/ShopCfg")"},
      {"res/abroad/config/../config/ShopCfg", R"("res/abroad/config/../config/ShopCfg")"},
      {"/etc/passwd", R"("/etc/passwd")"},
      {"res/config\nShopCfg", R"("res/config\nShopCfg")"},
      {"\x1b[2J\xE2\x80\xAEgfCpohS", R"("\u001b[2J\u202egfCpohS")"},
      {std::string{"Shop\0Cfg", 8}, R"("Shop\u0000Cfg")"},
      {"Shop\xE2\x80\x8B\xEF\xBB\xBF\xC2\xAD\xC2\x9B", R"("Shop\u200b\ufeff\u00ad\u009b")"},
      // A byte that is not UTF-8, even where it starts a letter's form: overlong, a surrogate, beyond Unicode, cut.
      {"res/\xFF\xFE/\xC0\xAF/\xED\xA0\x80/\xF4\x90\x80\x80/\xE2\x80",
       R"("res/\xff\xfe/\xc0\xaf/\xed\xa0\x80/\xf4\x90\x80\x80/\xe2\x80")"},
      // A letter of four bytes that shows is left as it is, up to the last that Unicode has.
      {"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", "\"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\""},
      {std::string(std::size_t{1} << 20, 'a'), '"' + std::string(40, 'a') + R"("...)"},
      // Each byte that starts no letter counts as one.
      {std::string(39, 'a') + "\x80\x80", '"' + std::string(39, 'a') + R"(\x80"...)"},
  };
  const Tables tables{[](const std::string& path) -> std::string { throw std::logic_error{"opened " + path}; }};
  for (const auto& each : cases) {
    EXPECT_THAT([&] { tables.load(each.first); },
                ThrowsMessage<TableError>(StrEq("there is no table module " + each.second)));
  }
}

TEST(Tables, AFailedLoadLeavesNothingBehind) {
  EXPECT_THROW(Tables{directory("no/such/folder")}.get<ShopCfg>(), TableError);

  std::string json = R"({"1": {"jbreward": 1}, "2": {}})";
  const Tables tables{[&](const std::string&) { return json; }};
  EXPECT_THROW(tables.get<Act_12017Cfg>(), TableError);
  json = R"({"3": {"jbreward": 1}})";
  EXPECT_THAT(tables.get<Act_12017Cfg>().keys(), ElementsAre(3));
}

// The files are sparse, and take no room on the disk.
TEST(Tables, TheFileReaderRefusesAFileTooLargeBeforeReadingIt) {
  const std::filesystem::path root =
      std::filesystem::path{testing::TempDir()} / ("korvath-too-large-" + std::to_string(getpid()));
  const std::filesystem::path file = root / "res/abroad/config/ShopCfg.json";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream{file}.close();
  const FileReader read = directory(root);
  for (const std::uintmax_t size : {kLargestTableFile + 1, std::uintmax_t{1} << 40}) {
    std::filesystem::resize_file(file, size);
    EXPECT_THAT([&] { read("res/abroad/config/ShopCfg.json"); },
                ThrowsMessage<TableError>(StrEq("cannot read \"" + file.string() + "\": its " + std::to_string(size) +
                                                " bytes are more than a table file may have, 67108864")));
  }
  std::filesystem::resize_file(file, kLargestTableFile);
  EXPECT_EQ(read("res/abroad/config/ShopCfg.json").size(), kLargestTableFile);
  std::filesystem::remove_all(root);

  // A reader of the caller's own is not bound by the limit: its text is read, and refused for what it holds.
  const std::string json = "{\x80" + std::string(kLargestTableFile, ' ');
  const Tables tables{[&](const std::string&) { return json; }};
  EXPECT_THAT([&] { tables.get<Act_12017Cfg>(); },
              ThrowsMessage<TableError>(
                  StrEq("res/abroad/config/Act_12017Cfg.json:1:2: expected a string, found the byte 128")));
}

// The root is the caller's, and may come from anywhere: the error quotes the path whole, as it quotes a name from a
// file, and says why the file cannot be read. The file is opened without waiting, or the named pipe would wait for a
// writer; in case it waits all the same, the test holds it open for writing, so that it cannot hang.
TEST(Tables, TheFileReaderQuotesThePathAndSaysWhyItCannotReadAFile) {
  enum class Make { Nothing, NamedPipe, LinkToZero, Folder, Unreadable };
  const std::string missing = std::make_error_code(std::errc::no_such_file_or_directory).message();
  const struct {
    std::string folder;
    std::string shown;
    Make make;
    std::string why;
  } cases[] = {
      {"a\nb", R"(a\nb)", Make::Nothing, missing},
      {"\x1b[31m", R"(\u001b[31m)", Make::Nothing, missing},
      {"\xE2\x80\xAE", R"(\u202e)", Make::Nothing, missing},
      {"\xE2\x80\x8B", R"(\u200b)", Make::Nothing, missing},
      {"\xC2\xAD", R"(\u00ad)", Make::Nothing, missing},
      {"\xC2\x9B", R"(\u009b)", Make::Nothing, missing},
      {"\xFF\xFE", R"(\xff\xfe)", Make::Nothing, missing},
      {"pipe", "pipe", Make::NamedPipe, "it is a named pipe, not a regular file"},
      {"zero", "zero", Make::LinkToZero, "it is a character device, not a regular file"},
      {"folder", "folder", Make::Folder, "it is a directory, not a regular file"},
      {"locked", "locked", Make::Unreadable, std::make_error_code(std::errc::permission_denied).message()},
  };
  const std::filesystem::path root =
      std::filesystem::path{testing::TempDir()} / ("korvath-file-reader-" + std::to_string(getpid()));
  const std::string path = "res/abroad/config/ShopCfg.json";
  for (const auto& each : cases) {
    // Permissions do not bind the superuser, who reads the locked file.
    if (each.make == Make::Unreadable && geteuid() == 0) continue;
    const std::filesystem::path file = root / each.folder / path;
    if (each.make != Make::Nothing) std::filesystem::create_directories(file.parent_path());
    int writer = -1;
    switch (each.make) {
      case Make::Nothing:
        break;
      case Make::NamedPipe:
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        writer = open(file.c_str(), O_RDWR | O_NONBLOCK);
        break;
      case Make::LinkToZero:
        std::filesystem::create_symlink("/dev/zero", file);
        break;
      case Make::Folder:
        std::filesystem::create_directory(file);
        break;
      case Make::Unreadable:
        std::ofstream{file} << "{}";
        std::filesystem::permissions(file, std::filesystem::perms::none);
        break;
    }
    EXPECT_THAT([&] { directory(root / each.folder)(path); },
                ThrowsMessage<TableError>(
                    StrEq("cannot read \"" + root.string() + '/' + each.shown + '/' + path + "\": " + each.why)));
    if (writer != -1) close(writer);
  }
  std::filesystem::remove_all(root);
}

// A key is read once its escapes are undone, so "1\u0030" is 10 too.
TEST(Table, RowsAscendByKeyAndALaterRowReplacesAnEarlier) {
  const Tables tables = tablesFrom({{"Act_12017Cfg", R"({"10": {"jbreward": 1}, "0": {"jbreward": 2150003621500043},
                                     "9": {"jbreward": -9223372036854775808}, "10": {"jbreward": 4},
                                     "-9223372036854775808": {"jbreward": 5}, "-5": {"jbreward": 6},
                                     "1\u0030": {"jbreward": 7}})"}});
  std::vector<std::pair<std::int64_t, std::int64_t>> rows;
  for (const Act_12017Cfg& row : tables.get<Act_12017Cfg>()) rows.emplace_back(row.key, row.jbreward);
  EXPECT_THAT(rows, ElementsAre(std::pair{INT64_MIN, 5}, std::pair{-5, 6}, std::pair{0, 2150003621500043},
                                std::pair{9, INT64_MIN}, std::pair{10, 7}));
  EXPECT_EQ(tables.get<Act_12017Cfg>().find(1), nullptr);
}

TEST(Table, RowsWithoutKeysCountFromOne) {
  const Tables tables = tablesFrom({{"Act_12017Cfg", R"([{"jbreward": 5},
                                                         {"jbreward": 6}])"}});
  std::vector<std::pair<std::int64_t, std::int64_t>> rows;
  for (const Act_12017Cfg& row : tables.get<Act_12017Cfg>()) rows.emplace_back(row.key, row.jbreward);
  EXPECT_THAT(rows, ElementsAre(std::pair{1, 5}, std::pair{2, 6}));
  EXPECT_THAT(
      [] {
        tablesFrom({{"Act_12017Cfg", R"([{"jbreward": 5}, 7])"}}).get<Act_12017Cfg>();
      },
      ThrowsMessage<TableError>(StrEq("res/abroad/config/Act_12017Cfg.json:1:19: row 2: expected an object, "
                                      "found a number")));
}

TEST(Table, StringsAreUnescaped) {
  const Tables tables =
      tablesFrom({{"AttrChangeReasonCfg", R"({"1": {"n\u0061me": "繁\n\"\\\/\u00e9\u4e2d\ud83d\ude00 я\u0000"}})"}});
  EXPECT_EQ(tables.get<AttrChangeReasonCfg>().at(1).name, std::string{"繁\n\"\\/é中😀 я"} + '\0');
}

TEST(Table, AFieldIsFoundByItsName) {
  const struct {
    const AnyTable& table;
    std::int64_t key;
    const char* name;
    std::optional<Value> value;
  } cases[] = {
      {shipped<Act_12007Cfg>(), 1, "cost", Value{std::int64_t{488}}},
      {shipped<Act_12007Cfg>(), 2, "cost", Value{9.99}},
      {shipped<Act_12003JumpCfg>(), 1, "model", Value{"8|1"}},
      {shipped<Act_12003JumpCfg>(), 1, "desc_hw", Value{std::int64_t{840246}}},
      {shipped<Act_12014Cfg>(), 1, "jingyan", list({})},
      {shipped<Act_12014Cfg>(), 3, "jingyan", list({20000015, 300})},
      {shipped<Act_12014Cfg>(), 3, "guanqia", Value{Value::List{list({24000070, 1})}}},
      {shipped<CommonCfg>(), 1, "cost_Tie", Value{0.095}},
      {shipped<ZuoBiaoCfg>(), 1, "434177", Value{std::int64_t{900011}}},
      {shipped<ZuoBiaoCfg>(), 1, "434178", std::nullopt},
      {shipped<Act_12061Cfg>(), 1, "recharge_1", std::nullopt},
      {shipped<Act_12061Cfg>(), 99, "recharge_2", std::nullopt},
  };
  for (const auto& [table, key, name, value] : cases) EXPECT_TRUE(table.field(key, name) == value) << name;
}

TEST(Table, ARealOrNumberColumnTakesAnIntegerBeyond64BitsAsARealAndMinusZeroWithItsSign) {
  const Tables tables = tablesFrom(
      {{"Act_12158Cfg", R"({"1": {"num_1": 10000000000000000000, "num_2": -9223372036854775809, "dayreward_1": [],
                                 "dayreward_2": [], "day_1": [], "day_2": [], "leireward_1": [], "leireward_2": []},
                          "2": {"num_1": -0, "num_2": -0.0, "dayreward_1": [],
                                 "dayreward_2": [], "day_1": [], "day_2": [], "leireward_1": [], "leireward_2": []}})"},
       {"Act_12007Cfg", R"({"1": {"style": 2, "cost": 18446744073709551616, "viplimit": 0, "condition": [],
                                 "cumreward": [], "jinbi": 0}})"}});
  EXPECT_EQ(tables.get<Act_12158Cfg>().at(1).num_1, 1e19);
  EXPECT_EQ(tables.get<Act_12158Cfg>().at(1).num_2, -0x1p63);
  EXPECT_TRUE(std::signbit(tables.get<Act_12158Cfg>().at(2).num_1));
  EXPECT_TRUE(std::signbit(tables.get<Act_12158Cfg>().at(2).num_2));
  EXPECT_EQ(tables.get<Act_12007Cfg>().at(1).cost, Number{0x1p64});
}

/// A decimal comma, with a point between thousands, as some countries write numbers.
struct DecimalComma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

/// Makes `locale` the global one, which each stream made after takes, and sets back the one before.
class GlobalLocale {
 public:
  explicit GlobalLocale(const std::locale& locale) : before_{std::locale::global(locale)} {}
  GlobalLocale(const GlobalLocale&) = delete;
  GlobalLocale& operator=(const GlobalLocale&) = delete;
  ~GlobalLocale() { std::locale::global(before_); }

 private:
  std::locale before_;
};

// A program may set a global locale that writes numbers otherwise; a file's reals are JSON's in every locale. A locale
// made of a facet has no name, so nothing needs to be installed, and C's own locale stays as it was.
TEST(Table, RealsAreReadAlikeUnderAGlobalLocaleWithADecimalComma) {
  const std::string row = R"({"1": {"style": 2, "viplimit": 0, "condition": [], "cumreward": [], "jinbi": 0, "cost": )";
  std::vector<Number> costs;
  {
    const GlobalLocale comma{std::locale{std::locale::classic(), new DecimalComma}};
    std::istringstream inComma{"1.234"};
    double read = 0;
    inComma >> read;
    ASSERT_EQ(read, 1234) << "a stream made under the global locale does not take its decimal comma";
    // Read as that stream reads, the first would be 1234, and the second refused for its group of two digits.
    for (const char* text : {"1.234", "99.99"}) {
      try {
        costs.push_back(tablesFrom({{"Act_12007Cfg", row + text + "}}"}}).get<Act_12007Cfg>().at(1).cost);
      } catch (const TableError& error) {
        ADD_FAILURE() << text << ": " << error.what();
      }
    }
  }
  // Compared under the locale before, in which the failure prints the numbers as they are written here.
  EXPECT_THAT(costs, ElementsAre(Number{1.234}, Number{99.99}));
}

TEST(Table, ATupleKeepsJustTheElementsItWasGiven) {
  const Tables tables =
      tablesFrom({{"Act_12039Cfg", R"({"1": {"hangmuID": 0, "reward": [[1, 2, 3], [1, 2, 3, 4], [1, 2, 3, 4, 5]]}})"}});
  const auto& table = tables.get<Act_12039Cfg>();
  EXPECT_EQ(table.at(1).reward, (Pool{{1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}}));
  EXPECT_TRUE(table.field(1, "reward") == Value({list({1, 2, 3}), list({1, 2, 3, 4}), list({1, 2, 3, 4, 5})}));
}

TEST(Table, TypedRowsTakeEveryShapeThatTheSchemasUse) {
  const auto& drop = shipped<Act_12014Cfg>(1);
  const auto& experience = shipped<Act_12014Cfg>(3);
  EXPECT_EQ(drop.jingyan, std::nullopt);
  EXPECT_EQ(experience.jingyan, (ItemPair{20000015, 300}));
  EXPECT_EQ(drop.grreward.at(5), (Bundle{{24000001, 20}, {23000011, 1}}));
  EXPECT_THAT(shipped<ZhanLingShiJianCfg>(3).jiacheng.at(1), ElementsAre(AttrPair{71, 1800}));

  EXPECT_EQ(shipped<ZhanYiCfg>(1301).line_info, (BattlePath{40, 170, -36, 0.8}));
  EXPECT_EQ(shipped<ZhanYiCfg>(1302).line_info, (BattlePath{90, 20, 34, 1.0}));
  EXPECT_EQ(shipped<Act_12013Cfg>(1).rankReward.at(0).rank, 1);
  EXPECT_EQ(shipped<Act_12007Cfg>(1).cost, Number{std::int64_t{488}});
  EXPECT_EQ(shipped<Act_12007Cfg>(2).cost, Number{9.99});

  const auto numbersOf = [](const auto& family) {
    std::vector<std::int64_t> numbers;
    for (const auto& member : family) numbers.push_back(member.number);
    return numbers;
  };
  EXPECT_THAT(numbersOf(shipped<Act_12034Cfg>().row().reward_N()), ElementsAre(0, 1, 2, 3, 4, 5, 6));
  EXPECT_THAT(numbersOf(shipped<Act_12137Cfg>(1).desc_N_hw()), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST(Table, AFamilyKnowsTheNumbersOfItsColumns) {
  const auto& level = shipped<HMzizhiCfg>(1);
  std::vector<std::int64_t> numbers;
  for (const auto& member : level.hp_N()) numbers.push_back(member.number);
  EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 5, 8, 9, 14, 15, 16, 17, 18, 19));
  EXPECT_EQ(level.hp_N().find(14), &level.hp_14);
  EXPECT_EQ(level.hp_N().find(6), nullptr);
}

TEST(Table, BadDataIsRefusedAndSaysWhere) {
  const Module& amounts = Act_12017Cfg::kModule;
  const Module& names = AttrChangeReasonCfg::kModule;
  const Module& bundles = Act_12051Cfg::kModule;
  // A name of 100001 bytes shows its first 39, since the 41st byte is inside a letter.
  std::string longName, cutName;
  for (int letter = 0; letter < 50000; ++letter) longName += "é";
  for (int letter = 0; letter < 19; ++letter) cutName += "é";
  // clang-format off
  const struct {
    const Module& module;
    std::string json;
    std::string error;
  } cases[] = {
      {amounts, "", "1:1: expected an object, found the end of the file"},
      {amounts, "\xEF\xBB\xBF{}", "1:1: expected an object, found the byte 239"},
      {amounts, std::string{"{}\0", 3}, "1:3: expected the end of the file, found the byte 0"},
      {amounts, R"({"one": {}})", R"(1:2: expected an integer as key, found "one")"},
      {amounts, R"({"5": {"jbreward": 1},
                    "05": {"jbreward": 2}})", R"(2:21: the key "05" must be written as 5)"},
      {amounts, R"({"-0": {}})", R"(1:2: the key "-0" must be written as 0)"},
      {amounts, R"({"-05": {}})", R"(1:2: the key "-05" must be written as -5)"},
      {amounts, R"({"+5": {}})", R"(1:2: expected an integer as key, found "+5")"},
      {amounts, R"({" 5": {}})", R"(1:2: expected an integer as key, found " 5")"},
      {amounts, R"({"": {}})", R"(1:2: expected an integer as key, found "")"},
      {amounts, R"({"0x5": {}})", R"(1:2: expected an integer as key, found "0x5")"},
      {amounts, R"({"9223372036854775808": {}})", R"(1:2: expected an integer as key, found "9223372036854775808")"},
      {amounts, R"({"1" {}})", "1:6: expected ':', found an object"},
      {amounts, R"({"1": {"jbreward": 1},})", "1:23: expected a string, found '}'"},
      {amounts, R"({"1": {"jbreward": 1})", "1:22: expected ',' or '}', found the end of the file"},
      {amounts, R"({"1": {}})", "1:8: row 1: missing field jbreward"},
      {amounts, R"({"1": {"gold": 1}})", R"(1:8: row 1: unknown field "gold")"},
      {amounts, "{\"1\"\n: {\"gold\"\n: 1}}", R"(2:4: row 1: unknown field "gold")"},
      {amounts, R"({"1": {"jb\u0000reward": 1}})", R"(1:8: row 1: unknown field "jb\u0000reward")"},
      {amounts, R"({"1": {"a)" + longName + R"(": 1}})", R"(1:8: row 1: unknown field "a)" + cutName + R"("...)"},
      // The separators and the format characters, which show nothing or turn text around, are escaped; their
      // neighbours, and the format characters that show a mark, are not.
      {amounts, R"({"1": {"\u202eprice": 1}})", R"(1:8: row 1: unknown field "\u202eprice")"},
      {amounts, R"({"1": {"\u2028\u2029\u202a\u2066\u2069": 1}})", R"(1:8: row 1: unknown field "\u2028\u2029\u202a\u2066\u2069")"},
      {amounts, R"({"1": {"\u200e\u200f\u061c": 1}})", R"(1:8: row 1: unknown field "\u200e\u200f\u061c")"},
      {amounts, R"({"1": {"na\u200bme\u00ad\u180e\u200c\u200d": 1}})", R"(1:8: row 1: unknown field "na\u200bme\u00ad\u180e\u200c\u200d")"},
      {amounts, R"({"1": {"\u2060\u2064\u206a\u206f\ufeff\ufff9\ufffb": 1}})", R"(1:8: row 1: unknown field "\u2060\u2064\u206a\u206f\ufeff\ufff9\ufffb")"},
      {amounts, R"({"1": {"\udb40\udc01\udb40\udc20\udb40\udc7f": 1}})", R"(1:8: row 1: unknown field "\udb40\udc01\udb40\udc20\udb40\udc7f")"},
      {amounts, R"({"1": {"\u00ac\u00ae\u061b\u061d\u180d\u180f\u200a\u2010\u2027\u202f": 1}})", "1:8: row 1: unknown field \"\u00ac\u00ae\u061b\u061d\u180d\u180f\u200a\u2010\u2027\u202f\""},
      {amounts, R"({"1": {"\u205f\u2065\u2070\ufefe\ufff8\ufffc\u0600\u06dd": 1}})", "1:8: row 1: unknown field \"\u205f\u2065\u2070\ufefe\ufff8\ufffc\u0600\u06dd\""},
      {amounts, R"({"1": {"\udb40\udc00\udb40\udc02\udb40\udc1f\udb40\udc80": 1}})", "1:8: row 1: unknown field \"\U000e0000\U000e0002\U000e001f\U000e0080\""},
      {amounts, R"({"1": {")" + std::string(38, 'a') + R"(\u202e": 1}})", R"(1:8: row 1: unknown field ")" + std::string(38, 'a') + R"("...)"},
      // The cut counts the bytes of the name, not of its escapes.
      {amounts, R"({"1": {")" + std::string(36, 'a') + R"(\udb40\udc01b": 1}})", R"(1:8: row 1: unknown field ")" + std::string(36, 'a') + R"(\udb40\udc01"...)"},
      {amounts, R"({"a\nb\t\"\\\u0001\u007f\u0085\u00a1é": {}})", R"(1:2: expected an integer as key, found "a\nb\t\"\\\u0001\u007f\u0085¡é")"},
      {amounts, R"({"1": {"jbreward": 1, "jbreward": 1}})", "1:23: row 1: field jbreward is given twice"},
      {amounts, "{\n\n  \"7\": {\"jbreward\": \"1\"}}", "3:21: row 7, field jbreward: expected an integer, found a string"},
      // A line ends in LF, CRLF or a lone CR.
      {amounts, "{\r\n\r\n  \"7\": {\"jbreward\": \"1\"}}", "3:21: row 7, field jbreward: expected an integer, found a string"},
      {amounts, "{\r\r  \"7\": {\"jbreward\": \"1\"}}", "3:21: row 7, field jbreward: expected an integer, found a string"},
      {amounts, "{\n\r  \"7\": {\"jbreward\": \"1\"}}", "3:21: row 7, field jbreward: expected an integer, found a string"},
      {amounts, R"({"1": {"jbreward": null}})", "1:20: row 1, field jbreward: expected an integer, found null"},
      {amounts, R"({"1": {"jbreward": 1.0}})", "1:20: row 1, field jbreward: expected an integer, found a real"},
      {amounts, R"({"1": {"jbreward": 01}})", "1:20: row 1, field jbreward: a number must not start with 0"},
      {amounts, R"({"1": {"jbreward": 1.}})", "1:22: row 1, field jbreward: expected a digit"},
      {amounts, R"({"1": {"jbreward": 9223372036854775808}})", "1:20: row 1, field jbreward: the integer does not fit in 64 bits"},
      {CommonCfg::kModule, R"({"cost_Tie": 1e999})", "1:14: row 1, field cost_Tie: the real is out of range"},
      {CommonCfg::kModule, R"({"cost_Tie": 1e-999, "x": 0})", R"(1:22: row 1: unknown field "x")"},
      {CommonCfg::kModule, R"({"cost_Tie": 1)" + std::string(400, '0') + "}", "1:14: row 1, field cost_Tie: the real is out of range"},
      {Act_12014Cfg::kModule, R"({"1": {"guanqia": [10000000000000000000]}})", "1:20: row 1, field guanqia: the integer does not fit in 64 bits"},
      {names, R"({"1": {"name": "abc)", "1:16: row 1, field name: the string never ends"},
      {names, "{\"1\": {\"name\": \"a\nb\"}}", "1:18: row 1, field name: control character in a string"},
      {names, "{\"1\": {\"name\": \"ab\xE2\"}}", "1:19: row 1, field name: invalid UTF-8"},
      {names, R"({"1": {"name": "a\n\x"}})", "1:20: row 1, field name: invalid escape"},
      {names, R"({"1": {"name": "\u12"}})", "1:17: row 1, field name: invalid escape"},
      {names, R"({"1": {"name": "\ud83dx"}})", "1:17: row 1, field name: half of a surrogate pair"},
      {bundles, R"({"1": {"reward": [1, 2]}})", "1:19: row 1, field reward: expected an array, found a number"},
      {bundles, R"({"1": {"reward": [[1]]}})", "1:21: row 1, field reward: the tuple has too few elements"},
      {bundles, R"({"1": {"reward": [[1, 2, 3]]}})", "1:26: row 1, field reward: the tuple has too many elements"},
      {bundles, R"({"1": {"reward": [[1, 2],]}})", "1:26: row 1, field reward: expected an array, found ']'"},
      {Act_12014Cfg::kModule, R"({"1": {"guanqia": )" + std::string(100000, '['), "1:51: row 1, field guanqia: arrays are nested more than 32 deep"},
      {Act_12014Cfg::kModule, R"({"1": {"guanqia": {}}})", "1:19: row 1, field guanqia: expected a number, a string or an array, found an object"},
      {Act_12014Cfg::kModule, R"({"1": {"jingyan": [1]}})", "1:21: row 1, field jingyan: the tuple has too few elements"},
      {ZuoBiaoCfg::kModule, R"({"1": {"434177": 900011, "x": 1}})", R"(1:26: row 1: expected an integer as key, found "x")"},
      {ZuoBiaoCfg::kModule, R"({"1": {"434177": 900011, "0434177": 1}})", R"(1:26: row 1: the key "0434177" must be written as 434177)"},
      {ZuoBiaoCfg::kModule, R"({"1": {"434177": 900011, "1002003": "900012"}})", "1:37: row 1, entry 1002003: expected an integer, found a string"},
      {languageconfig_104::kModule, R"({"update_tips1": "", "update\ttips2": 1})", R"(1:39: row 1, entry "update\ttips2": expected a string, found a number)"},
  };
  // clang-format on
  for (const auto& each : cases) {
    EXPECT_THAT([&] { AnyTable::parse(each.module, each.json); },
                ThrowsMessage<TableError>(StrEq(std::string{each.module.path} + ".json:" + each.error)));
  }
}

// Keys that an unkeyed hash would put in one bucket, since they are multiples of the number of buckets that a map
// of as many keys has, or of the slots of the rows' index, a power of two.
TEST(Table, KeysChosenToCollideSpreadOverTheBuckets) {
  constexpr std::int64_t kKeys = 4000;
  std::unordered_map<std::int64_t, std::int64_t> plain;
  for (std::int64_t key = 0; key < kKeys; ++key) plain[key];
  std::string json = R"({"1": {)";
  for (std::int64_t key = 0; key < kKeys; ++key) {
    json +=
        (key == 0 ? "\"" : ", \"") + std::to_string(key * static_cast<std::int64_t>(plain.bucket_count())) + "\": 1";
  }
  const Tables tables = tablesFrom({{"ZuoBiaoCfg", json + "}}"}});
  const auto& cells = tables.get<ZuoBiaoCfg>().at(1).cells;
  ASSERT_EQ(cells.size(), kKeys);
  std::size_t fullest = 0;
  for (std::size_t bucket = 0; bucket < cells.bucket_count(); ++bucket) {
    fullest = std::max(fullest, cells.bucket_size(bucket));
  }
  EXPECT_LE(fullest, 12U);

  constexpr std::uint64_t kSlots = 1 << 13;
  std::vector<int> slots(kSlots);
  for (std::int64_t key = 0; key < kKeys; ++key) {
    ++slots[detail::mixKey(key * static_cast<std::int64_t>(kSlots), detail::hashSecret().first) % kSlots];
  }
  EXPECT_LE(*std::max_element(slots.begin(), slots.end()), 12);
}

// The text keys' hash is SipHash, whose authors give this of SipHash-2-4 for the key 00 01 ... 0f.
TEST(Table, TextKeysAreHashedWithASecret) {
  const detail::HashSecret secret{0x0706050403020100, 0x0F0E0D0C0B0A0908};
  EXPECT_EQ(detail::sipHash("", secret, 2, 4), 0x726FDB47DD0E0E31U);
  EXPECT_EQ(detail::sipHash(std::string_view{"\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E", 15},
                            secret, 2, 4),
            0xA129CA6149BE45E5U);
}

// Shapes that take many times their bytes: rows that are empty maps, a list of empty lists and a `Value` list of
// digits. Each is refused, where it would go beyond the limit, at the row that does.
TEST(Table, AFileThatWouldTakeTooMuchMemoryIsRefusedByName) {
  const auto repeated = [](const std::string& each, int count) {
    std::string list;
    for (int index = 0; index < count; ++index) list += (index == 0 ? "" : ",") + each;
    return list;
  };
  const auto activity = [](const std::string& field, const std::string& list) {
    std::string json = R"({"1": {"item": 0, "gailv": 0, "jingyan": [], "khdshow": [])";
    for (const char* each : {"guanqia", "grmubiao", "grreward"}) {
      json += std::string{", \""} + each + "\": " + (each == field ? list : "[]");
    }
    return json + "}}";
  };
  const struct {
    const Module& module;
    std::string json;
    std::string where;
  } cases[] = {
      {ZuoBiaoCfg::kModule, "[" + repeated("{}", 5000) + "]", ":1:"},
      {Act_12014Cfg::kModule, activity("grreward", "[" + repeated("[]", 20000) + "]"), ": row 1, field grreward: "},
      {Act_12014Cfg::kModule, activity("guanqia", "[" + repeated("0", 20000) + "]"), ": row 1, field guanqia: "},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { AnyTable::parse(each.module, each.json); },
                ThrowsMessage<TableError>(testing::AllOf(
                    testing::StartsWith(std::string{each.module.path} + ".json:1:"), testing::HasSubstr(each.where),
                    testing::EndsWith("the table would take more than 16 times the file's " +
                                      std::to_string(each.json.size()) + " bytes of memory"))));
  }
  // As many rows of a few bytes more, which their struct fills, are within it.
  EXPECT_EQ(AnyTable::parse(Act_12017Cfg::kModule, "[" + repeated(R"({"jbreward": 1})", 5000) + "]")->size(), 5000U);
}

// A long text is scanned many bytes at a time, so each sequence is tried at every place of such a step. The error
// points at the first byte of the letter that is wrong, even where a later byte shows it.
TEST(Table, OnlyWellFormedUtf8IsText) {
  constexpr std::size_t kWell = std::string::npos;
  const std::pair<std::string, std::size_t> cases[] = {
      {"\x7F", kWell},
      {"\xC2\x80", kWell},
      {"\xE0\xA0\x80", kWell},
      {"\xED\x9F\xBF", kWell},
      {"\xF0\x90\x80\x80", kWell},
      {"\xF4\x8F\xBF\xBF", kWell},
      {"\x1F", 0},
      {"\x80", 0},
      {"\xC1\xBF", 0},
      {"\xC2", 0},
      {"\xC2\x80\x80", 2},
      {"\xE0\x9F\xBF", 0},
      {"\xE4\xB8", 0},
      {"\xED\xA0\x80", 0},
      {"\xF0\x8F\xBF\xBF", 0},
      {"\xF0\x90\x80", 0},
      {"\xF4\x90\x80\x80", 0},
      {"\xFF", 0},
  };
  const std::string before = R"({"1": {"name": ")";
  for (const auto& [bytes, wrongAt] : cases) {
    for (std::size_t place = 0; place < 70; ++place) {
      for (const std::string& tail : {std::string{}, std::string(70, 'z')}) {
        std::string text(place, 'a');
        text.append(bytes).append(tail);
        const Tables tables = tablesFrom({{"AttrChangeReasonCfg", before + text + R"("}})"}});
        if (wrongAt == kWell) {
          EXPECT_EQ(tables.get<AttrChangeReasonCfg>().at(1).name, text);
        } else {
          const std::string where =
              ":1:" + std::to_string(before.size() + place + wrongAt + 1) + ": row 1, field name: ";
          EXPECT_THAT([&] { tables.get<AttrChangeReasonCfg>(); }, ThrowsMessage<TableError>(testing::HasSubstr(where)))
              << testing::PrintToString(text);
        }
      }
    }
  }
}

// A letter that the end of the text cuts short is found at its first byte, as one that a later byte breaks, wherever
// the scan's steps of many bytes leave it; a whole letter at the end is no error.
TEST(Table, ALetterCutShortByTheEndOfTheTextIsFoundAtItsFirstByte) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"\xC6", 0},
      {"\xE4", 0},
      {"\xE4\xB8", 0},
      {"\xF0", 0},
      {"\xF0\x90", 0},
      {"\xF0\x90\x80", 0},
      {"\xC6\x80", 2},
      {"\xE4\xB8\x80", 3},
      {"\xF0\x90\x80\x80", 4},
      {"\xC6\x80\xE4\xB8", 2},
  };
  for (const auto& [bytes, at] : cases) {
    for (std::size_t place = 0; place < 140; ++place) {
      const std::string text = std::string(place, 'a') + bytes;
      EXPECT_EQ(detail::findInvalidUtf8(text), place + at) << testing::PrintToString(text);
    }
  }
}

}  // namespace
}  // namespace korvath::config
