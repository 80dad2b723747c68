#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "schemac/Compiler.h"
#include "schemac/Utf8.h"
#include "support/ChildProcess.h"

// That the generated code works is shown by the tests of the library itself.

namespace schemac {
namespace {

/// What `run` throws in a child process, or "" where it ends without an error, as `outputOfChild` tells it.
std::optional<std::string> failureInChild(const std::function<void()>& run) {
  return korvath::outputOfChild([&] {
    try {
      run();
    } catch (const std::exception& error) {
      return std::string{error.what()};
    }
    return std::string{};
  });
}

TEST(Output, DocumentationIsCarriedIntoTheHeader) {
  const Result result = compile({{"messages/safe_lock.schema", R"(
// Not carried.

/// Turns the lock
message LockReq = 7 {  /// on or off.
  Int8 switch  /// 1 for on \
  /// Two lines
  /// above.
  String mima
})"}});
  const auto header = std::find_if(result.files.begin(), result.files.end(),
                                   [](const CppFile& file) { return file.path().ends_with("ProtoJit/SafeLock.h"); });
  ASSERT_NE(header, result.files.end());
  EXPECT_THAT(header->text(), testing::HasSubstr(R"({

/// Turns the lock
/// on or off.
struct LockReq {
  std::int8_t switch_{};  ///< 1 for on
  /// Two lines
  /// above.
  std::string mima{};
)"));
}

const CppFile& fileEndingIn(const Result& result, const std::string& path) {
  const auto file = std::find_if(result.files.begin(), result.files.end(),
                                 [&](const CppFile& each) { return each.path().ends_with(path); });
  if (file == result.files.end()) throw std::runtime_error{"no file " + path};
  return *file;
}

// The loops over a list of records of numbers read and write it without checks, each record by its wire size.
TEST(Output, ARecordOfNumbersAloneGivesItsWireSizeAndTiesItToItsFields) {
  const Result result = compile({
      {"records/parts.schema",
       "record Fixed { Int8 a  UInt16 b  Int64 c }\nrecord Named { Int8 a  String b }\n"
       "record Held { Int32 a  Fixed b }\nrecord Unlisted { UInt8 a }"},
      {"messages/parts.schema", "message PartsRes = 1 { list<Fixed> a  list<Named> b  list<Held> c  Unlisted d }"},
  });
  ASSERT_THAT(result.errors, testing::IsEmpty());
  const std::string header = fileEndingIn(result, "ProtoStructJit.h").text();
  EXPECT_THAT(header, testing::HasSubstr(R"(
  std::int64_t c{};

  /// The bytes that it always takes on the wire.
  static constexpr std::size_t wireSize() { return 11; }
  void encode(ByteBuffer& bytebuffer) const;)"));
  EXPECT_THAT(header, testing::HasSubstr("static constexpr std::size_t wireSize() { return 1; }"));  // Unlisted
  // Neither the record with a string nor the one that holds another record has a wire size.
  std::size_t sizes = 0;
  for (auto at = header.find("wireSize()"); at != std::string::npos; at = header.find("wireSize()", at + 1)) ++sizes;
  EXPECT_EQ(sizes, 2U);

  const std::string source = fileEndingIn(result, "ProtoStructJit/Parts.cpp").text();
  EXPECT_THAT(source, testing::HasSubstr(R"(
void decodeFixed(detail::UncheckedReader cursor, Fixed& record) {
  cursor.read(record.a);
  cursor.read(record.b);
  cursor.read(record.c);
}

static_assert(Fixed::wireSize() == sizeof(Fixed::a) + sizeof(Fixed::b) + sizeof(Fixed::c));
)"));
  // In no list, it needs no codec of its own, but its wire size is tied to its fields all the same.
  EXPECT_THAT(source, testing::Not(testing::HasSubstr("Unlisted& record")));
  EXPECT_THAT(source, testing::HasSubstr("\nstatic_assert(Unlisted::wireSize() == sizeof(Unlisted::a));\n"));
}

// C++ has no array of no elements, so the lists of what a run does not declare are written without one.
TEST(Output, ARunOfRecordsAloneListsNoTablesAndNoMessages) {
  const Result result = compile({{"records/parts.schema", "record Part { Int8 a }"}});
  ASSERT_THAT(result.errors, testing::IsEmpty());
  EXPECT_THAT(fileEndingIn(result, "ModuleList.cpp").text(),
              testing::HasSubstr("std::span<const Module* const> Module::all() {\n  return {};\n}"));
  EXPECT_THAT(fileEndingIn(result, "DispatchTable.cpp").text(),
              testing::HasSubstr("detail::MessageType::all() {\n  return {};\n}"));
}

// A line ends in LF, CRLF or a lone CR, as it does for the C++ compilers, so that no text after a comment becomes code
// in the header; and no comment there ends in what would join the next line to it.
TEST(Output, ACommentEndsWhereALineOfCppEnds) {
  const Result result = compile({{"messages/probe.schema",
                                  "/// one\r/// two\rmessage ProbeA = 1 {\r  Int8 a  /// ends in ?\?/\r"
                                  "  Int8 b  /// ends in ?\?/ \\\r}\r\nmessage ProbeB = 2 { Int8 c }"}});
  ASSERT_THAT(result.errors, testing::IsEmpty());
  const std::string header = fileEndingIn(result, "ProtoJit/Probe.h").text();
  EXPECT_THAT(header, testing::HasSubstr("\n/// one\n/// two\nstruct ProbeA {\n  std::int8_t a{};  ///< ends in\n"
                                         "  std::int8_t b{};  ///< ends in\n"));
  EXPECT_THAT(header, testing::HasSubstr("\nstruct ProbeB {\n"));
  EXPECT_THAT(header, testing::Not(testing::HasSubstr("\r")));
}

TEST(Output, AnUnchangedFileIsLeftUntouched) {
  const auto path = std::filesystem::path{testing::TempDir()} / "schemac_output_test" / "File.h";
  updateFile(path, "one");
  const auto longAgo = std::filesystem::last_write_time(path) - std::chrono::hours{1};
  std::filesystem::last_write_time(path, longAgo);

  updateFile(path, "one");
  EXPECT_TRUE(std::filesystem::last_write_time(path) == longAgo);
  updateFile(path, "two");
  EXPECT_EQ(readFile(path), "two");
  std::filesystem::remove_all(path.parent_path());
}

// A renamed schema file leaves no header behind that would define its types twice; what schemac did not generate, and
// what is not of one schema file, stays.
TEST(Output, WritingARunRemovesWhatEarlierRunsGeneratedFromSchemaFilesThatAreGone) {
  const auto folder = std::filesystem::path{testing::TempDir()} / "schemac_stale_test";
  std::filesystem::remove_all(folder);
  const Result first = compile({{"messages/probe.schema", "message ProbeA = 1 {}"}});
  ASSERT_THAT(first.errors, testing::IsEmpty());
  writeFiles(folder, first.files);
  const auto messages = folder / "korvath/net/Proto/ProtoJit";
  ASSERT_TRUE(std::filesystem::exists(messages / "Probe.h"));
  updateFile(messages / "Notes.h", "// Written by hand.\n");
  updateFile(folder / "korvath/net/Proto/Other.h", "// Generated by schemac from messages/other.schema.\n");

  const Result second = compile({{"messages/probe_two.schema", "message ProbeA = 1 {}"}});
  ASSERT_THAT(second.errors, testing::IsEmpty());
  writeFiles(folder, second.files);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator{messages}) left.push_back(entry.path().filename());
  EXPECT_THAT(left, testing::UnorderedElementsAre("ProbeTwo.h", "ProbeTwo.cpp", "Notes.h"));
  EXPECT_TRUE(std::filesystem::exists(folder / "korvath/net/Proto/Other.h"));
  std::filesystem::remove_all(folder);
}

// A line of a list file ends as a schema's does; and a list that names no schema file would remove every file that
// an earlier run generated from one.
TEST(Output, AListFileStandsForThePathsThatItHolds) {
  const auto list = std::filesystem::path{testing::TempDir()} / "schemac_list_test.txt";
  for (const char* text :
       {"records/items.schema\n\ntables/shop.schema\n", "records/items.schema\r\ntables/shop.schema\r\n",
        "records/items.schema\rtables/shop.schema"}) {
    updateFile(list, text);
    EXPECT_THAT(schemaPaths({"messages/mail.schema", "@" + list.string()}),
                testing::ElementsAre("messages/mail.schema", "records/items.schema", "tables/shop.schema"))
        << testing::PrintToString(text);
  }
  for (const char* text : {"", "\r\n\n"}) {
    updateFile(list, text);
    EXPECT_THROW(schemaPaths({"@" + list.string()}), std::runtime_error) << testing::PrintToString(text);
  }
  std::filesystem::remove(list);
}

// A folder given as a schema file is refused, and so is a file whose read fails, which would otherwise be compiled as
// far as it was read.
TEST(Output, APathThatCannotBeReadIsEscapedInItsError) {
  const auto folder = std::filesystem::path{testing::TempDir()} / "schemac_unreadable\t";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "tables");
  const std::string inFolder = "cannot read " + escaped(folder.string());
  std::vector<std::pair<std::string, std::string>> cases{
      {"records/a.schema\r", "cannot read records/a.schema\\r: No such file or directory"},
      {"records/\u202Eamehcs.a", "cannot read records/\\u202eamehcs.a: No such file or directory"},
      {std::string{"other/a.schema"} + '\0' + "/records/a.schema",
       "cannot read other/a.schema\\u0000/records/a.schema: its path has a NUL byte, at which the system would end it"},
      {folder / "tables", inFolder + "/tables: it is a folder"},
  };
  // A regular file whose first bytes, those of the process's memory at address 0, cannot be read.
  if (std::filesystem::is_regular_file("/proc/self/mem")) {
    cases.emplace_back("/proc/self/mem", "cannot read /proc/self/mem: Input/output error");
  }
  for (const auto& [path, shown] : cases) {
    const std::string& named = path;  // a lambda captures no structured binding before clang 16
    EXPECT_EQ(failureInChild([&] { readFile(named); }), shown);
  }
  std::filesystem::remove_all(folder);
}

// A schema may come through a named pipe, as a shell's `<(...)` gives it: it is read to the end of what its writer
// writes, however long the writer takes to come.
TEST(Output, ANamedPipeIsReadToTheEndOfWhatItsWriterWrites) {
  const auto pipe = std::filesystem::path{testing::TempDir()} / "schemac_pipe.schema";
  std::filesystem::remove(pipe);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string line = "record Part { Int8 a }\n";
  const std::string schema = line + std::string(100000, ' ');
  EXPECT_EQ(failureInChild([&] {
              // A reader that stops early fails the writer's next write, which then writes no more.
              signal(SIGPIPE, SIG_IGN);
              std::thread writer{[&] {
                std::this_thread::sleep_for(std::chrono::milliseconds{50});
                // The first line alone, and the rest once the reader has taken it, so that a read before the end
                // gives less than the reader asked for.
                const int file = open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
                const auto send = [&](std::string_view bytes) {
                  while (!bytes.empty()) {
                    const ssize_t wrote = ::write(file, bytes.data(), bytes.size());
                    if (wrote <= 0) return;
                    bytes.remove_prefix(static_cast<std::size_t>(wrote));
                  }
                };
                send(line);
                for (int waiting = 0; ioctl(file, FIONREAD, &waiting) == 0 && waiting > 0;) {
                  std::this_thread::sleep_for(std::chrono::milliseconds{1});
                }
                send(std::string_view{schema}.substr(line.size()));
                close(file);
              }};
              const std::string read = readFile(pipe);
              writer.join();
              if (read != schema) throw std::runtime_error{std::to_string(read.size()) + " bytes read"};
            }),
            "");
  std::filesystem::remove(pipe);
}

/// A folder that a test writes its runs into.
class Runs : public testing::Test {
 protected:
  Runs() { std::filesystem::remove_all(folder_); }
  ~Runs() override { std::filesystem::remove_all(folder_); }

  void write(const std::vector<Source>& sources) {
    const Result result = compile(sources);
    ASSERT_THAT(result.errors, testing::IsEmpty());
    writeFiles(folder_ / "out", result.files);
  }
  /// Whether `files` are written within a few seconds, by a child process, so that a run that waits for ever fails
  /// the test and does not stop the suite.
  bool writeEnds(const std::vector<CppFile>& files) const {
    return failureInChild([&] { writeFiles(folder_ / "out", files); }) == "";
  }
  /// What writing `files` throws, as `failureInChild` gives it, in a process that the permissions of files bind, where
  /// all in the test's folder is open to anyone but `closed`, which has `permissions`, so that nothing else stops the
  /// run.
  std::optional<std::string> failureAsAnotherUser(const std::vector<CppFile>& files,
                                                  const std::filesystem::path& closed,
                                                  std::filesystem::perms permissions) const;
  std::filesystem::path out(const std::string& path) const { return folder_ / "out" / path; }
  std::filesystem::path beside(const std::string& path) const { return folder_ / path; }
  /// The names in the folder `path`, of files, links and folders.
  std::vector<std::string> namesIn(const std::filesystem::path& path) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator{path}) names.push_back(entry.path().filename());
    return names;
  }

 private:
  // One of its own, as the tests may run at once.
  std::filesystem::path folder_ =
      std::filesystem::path{testing::TempDir()} /
      ("schemac_" + std::string{testing::UnitTest::GetInstance()->current_test_info()->name()});
};

const std::string kRows = "korvath/config/rows/";
const std::string kMessages = "korvath/net/Proto/ProtoJit/";
const Source kShop{"tables/shop.schema", "table ShopCfg in res/config { int price }"};
const Source kMail{"tables/mail.schema", "table MailCfg in res/config { int days }"};

// Whatever it holds, and though an older schemac wrote it, a file that no run recorded is not this run's to remove.
TEST_F(Runs, AFileThatNoRunRecordedStays) {
  updateFile(out(kRows + "Gone.h"),
             "// Generated by schemac from tables/gone.schema. Edit the schema, not this file.\n");
  write({kShop});
  EXPECT_THAT(namesIn(out(kRows)), testing::UnorderedElementsAre("Gone.h", "Shop.h", "Shop.cpp"));

  std::filesystem::copy_file(out(kRows + "Shop.h"), out(kRows + "ShopCopy.h"));
  std::filesystem::copy_file(out(kRows + "Shop.h"), beside("Shop.h"));
  std::filesystem::create_symlink(beside("Shop.h"), out(kRows + "ShopLink.h"));
  write({kShop});
  EXPECT_THAT(namesIn(out(kRows)),
              testing::UnorderedElementsAre("Gone.h", "Shop.h", "Shop.cpp", "ShopCopy.h", "ShopLink.h"));
  EXPECT_TRUE(std::filesystem::exists(beside("Shop.h")));
}

// A link stands where a recorded file stood, or the folder of recorded files is a link; a folder stands where a
// recorded file stood, and a file where its folder stood; and a record names a file outside the folder. Each stays.
TEST_F(Runs, ALinkIsNeitherRemovedNorFollowed) {
  const Source part{"records/part.schema", "record Part { Int8 a }"};
  write({kShop, kMail, part, {"messages/bag.schema", "message BagReq = 1 { Int8 a }"}});
  std::filesystem::create_directories(beside("elsewhere"));
  std::filesystem::rename(out(kRows + "Shop.h"), beside("elsewhere/Shop.h"));
  std::filesystem::create_symlink(beside("elsewhere/Shop.h"), out(kRows + "Shop.h"));
  const auto messages = out(kMessages).parent_path();
  std::filesystem::rename(messages, beside("elsewhere/ProtoJit"));
  std::filesystem::create_directory_symlink(beside("elsewhere/ProtoJit"), messages);
  std::ofstream{out(".schemac-written"), std::ios::app} << "../elsewhere/ProtoJit/Bag.cpp\n";
  std::filesystem::remove(out(kRows + "Shop.cpp"));
  updateFile(out(kRows + "Shop.cpp/Theirs.h"), "// Someone else's.\n");
  const auto records = out("korvath/net/Proto/ProtoStructJit");
  std::filesystem::remove_all(records);
  updateFile(records, "// Someone else's.\n");

  write({kMail});
  EXPECT_THAT(namesIn(out(kRows)), testing::UnorderedElementsAre("Shop.h", "Shop.cpp", "Mail.h", "Mail.cpp"));
  EXPECT_TRUE(std::filesystem::is_symlink(out(kRows + "Shop.h")));
  EXPECT_THAT(namesIn(out(kRows + "Shop.cpp")), testing::ElementsAre("Theirs.h"));
  EXPECT_TRUE(std::filesystem::is_regular_file(records));
  EXPECT_THAT(namesIn(beside("elsewhere")), testing::UnorderedElementsAre("Shop.h", "ProtoJit"));
  EXPECT_THAT(namesIn(beside("elsewhere/ProtoJit")), testing::UnorderedElementsAre("Bag.h", "Bag.cpp"));
}

const Source kBag{"messages/bag.schema", "message BagUseItemReq = 1 { Int32 itemId }"};
const Source kBAg{"messages/b_ag.schema", "message BagUseItemReq = 1 { String note  Int32 itemId }"};

// The old header would give a game that includes it a layout that the library no longer has.
TEST_F(Runs, ARenameThatChangesOnlyCaseLeavesNoOldFile) {
  write({kBag});
  write({kBAg});
  EXPECT_EQ(namesIn(out(kMessages)).size(), 2U);
  EXPECT_THAT(readFile(out(kMessages + "BAg.h")), testing::HasSubstr("from messages/b_ag.schema"));
  EXPECT_THAT(readFile(out(kMessages + "BAg.cpp")), testing::HasSubstr("from messages/b_ag.schema"));
}

// Where the file system ignores case, the old name and the new are one file, which a hard link stands for here. It
// already holds what the run writes, so that the run leaves it untouched: a file that it replaced would no longer be
// the linked one, where on such a file system it is the one file under either name.
TEST_F(Runs, AnOldNameThatIsTheNewFileStays) {
  write({kBag});
  if (std::filesystem::exists(out(kMessages + "BAg.h"))) GTEST_SKIP() << "this file system ignores case";
  const Result renamed = compile({kBAg});
  for (const std::string ending : {".h", ".cpp"}) {
    updateFile(out(kMessages + "Bag" + ending), fileEndingIn(renamed, "/BAg" + ending).text());
    std::filesystem::create_hard_link(out(kMessages + "Bag" + ending), out(kMessages + "BAg" + ending));
  }
  write({kBAg});
  EXPECT_THAT(namesIn(out(kMessages)), testing::UnorderedElementsAre("Bag.h", "Bag.cpp", "BAg.h", "BAg.cpp"));
}

const std::string kNoOtherUser = "no other user's identity can be taken";

/// Binds this process by the permissions of files, as they bind any user but root: root takes another user's
/// identity. Only in a child process, as it cannot be undone.
void asAnotherUser() {
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) throw std::runtime_error{kNoOtherUser};
}

std::optional<std::string> Runs::failureAsAnotherUser(const std::vector<CppFile>& files,
                                                      const std::filesystem::path& closed,
                                                      std::filesystem::perms permissions) const {
  std::filesystem::permissions(beside(""), std::filesystem::perms::all);
  for (const auto& entry : std::filesystem::recursive_directory_iterator{beside("")}) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
  }
  std::filesystem::permissions(closed, permissions);
  const std::optional<std::string> failure = failureInChild([&] {
    asAnotherUser();
    writeFiles(out(""), files);
  });
  std::filesystem::permissions(closed, std::filesystem::perms::all);
  return failure;
}

constexpr auto kReadable =
    std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read;
constexpr auto kSearchable = kReadable | std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                             std::filesystem::perms::others_exec;

// Were a record that cannot be read taken for none, or a folder of recorded files that cannot be opened or searched
// for one that is gone, or a file that cannot be looked at for none, the run would forget the files in them for good;
// and were a removal that fails passed over, it would forget a file that stays. It stops, naming what failed, and the
// record keeps them.
TEST_F(Runs, WhatARunCannotLookAtStopsIt) {
  const Result result = compile({kMail});
  ASSERT_THAT(result.errors, testing::IsEmpty());
  const auto messages = out(kMessages).parent_path();
  const std::string bag = (messages / "Bag.cpp").string();
  for (const auto& [closed, permissions, shown] :
       std::vector<std::tuple<std::filesystem::path, std::filesystem::perms, std::string>>{
           {out(".schemac-written"), std::filesystem::perms::none,
            "cannot read " + out(".schemac-written").string() + ": Permission denied"},
           {messages, std::filesystem::perms::none,
            "cannot open the folder " + messages.string() + ": Permission denied"},
           {messages, kReadable, "cannot look at " + bag + ": Permission denied"},
           {messages, kSearchable, "cannot remove " + bag + ": Permission denied"},
       }) {
    write({kShop, kBag});
    const std::optional<std::string> failure = failureAsAnotherUser(result.files, closed, permissions);
    if (failure == kNoOtherUser) GTEST_SKIP() << kNoOtherUser;
    EXPECT_EQ(failure, shown);
    EXPECT_THAT(readFile(out(".schemac-written")), testing::HasSubstr("\n" + kMessages + "Bag.cpp\n"));
    EXPECT_TRUE(std::filesystem::exists(out(kMessages + "Bag.cpp")));
  }
}

// A generated file that the run cannot read, though it has the size of what the run writes there, is replaced as one
// that differs: else a stale file would be taken for one that holds what it must.
TEST_F(Runs, AFileThatCannotBeReadIsReplaced) {
  const Result result = compile({kMail});
  ASSERT_THAT(result.errors, testing::IsEmpty());
  const std::string mail = fileEndingIn(result, "/Mail.h").text();
  write({kMail});
  std::string stale = mail;
  stale.front() = '#';
  updateFile(out(kRows + "Mail.h"), stale);
  const std::optional<std::string> failure =
      failureAsAnotherUser(result.files, out(kRows + "Mail.h"), std::filesystem::perms::owner_write);
  if (failure == kNoOtherUser) GTEST_SKIP() << kNoOtherUser;
  EXPECT_EQ(failure, "");
  EXPECT_EQ(readFile(out(kRows + "Mail.h")), mail);
}

/// How a run of the program ended: its exit status, or -1 where a signal ended it or it did not end, and what it wrote.
struct Ending {
  int status;
  std::string errors;

  bool operator==(const Ending&) const = default;
  friend void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.status << ", " << testing::PrintToString(ending.errors);
  }
};

/// Runs the schema compiler as a build runs it, with `arguments`, in the folder `folder`; a run that has not ended
/// within the limit of `endOfChild` is killed, and told as such.
Ending runSchemac(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
  std::vector<std::string> command{KORVATH_SCHEMAC};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const std::optional<korvath::ChildEnding> ended = korvath::endOfProgram(command, folder);
  if (!ended) return {-1, "the program had not ended after ten seconds, and was killed"};
  return {WIFEXITED(ended->status) ? WEXITSTATUS(ended->status) : -1, ended->output};
}

// The build stops at a schema's error by the program's status, and goes on with what it finds in the output folder
// where the program ends with 0: so a run that fails writes nothing. A NUL in a line of a list would end the path
// there, and the system would read another file than the one named, judged by the name; and a list's error stands at
// its place, as a schema's does.
TEST_F(Runs, TheProgramEndsWithItsErrors) {
  updateFile(beside("records/part.schema"), "record Part { Int8 a }");
  updateFile(beside("records/bad.schema"), "record Bad { Float a }");
  updateFile(beside("other/hidden.schema"), "record Other { Int8 a }");
  updateFile(beside("paths\t.txt"), std::string{"\r\nother/hidden.schema"} + '\0' + "/records/part.schema\n");
  const std::vector<std::pair<std::vector<std::string>, Ending>> cases{
      {{"out", "records/bad.schema"}, {1, "records/bad.schema:1:14: error: unknown type 'Float'\n"}},
      {{"out", "@paths\t.txt"},
       {1, "paths\\t.txt:2:20: error: the path has a NUL byte, at which the system would end it\n"}},
      {{"out"}, {2, "usage: schemac OUTPUT_FOLDER SCHEMA... (or @FILE, for the paths in FILE, one a line)\n"}},
      {{"out", "records/part.schema"}, {0, ""}},
  };
  for (const auto& [arguments, ending] : cases) {
    std::filesystem::remove_all(out(""));
    EXPECT_EQ(runSchemac(beside(""), arguments), ending) << testing::PrintToString(arguments);
    EXPECT_EQ(std::filesystem::exists(out("korvath/net/Proto/ProtoStructJit/Part.cpp")), ending.status == 0);
    if (ending.status != 0) {
      EXPECT_FALSE(std::filesystem::exists(out(""))) << testing::PrintToString(arguments);
    }
  }
}

// A run that stops at a file that it cannot write has recorded those that it wrote before it.
TEST_F(Runs, ARunCutOffLeavesARecordOfWhatItWrote) {
  write({kShop});
  std::filesystem::remove(out(kRows + "Shop.h"));
  std::filesystem::create_directory(out(kRows + "Shop.h"));
  const Result cut = compile({kShop, {"messages/bag.schema", "message BagReq = 1 { Int8 a }"}});
  ASSERT_THAT(cut.errors, testing::IsEmpty());
  EXPECT_THROW(writeFiles(out(""), cut.files), std::runtime_error);
  ASSERT_TRUE(std::filesystem::exists(out(kMessages + "Bag.h")));

  std::filesystem::remove(out(kRows + "Shop.h"));
  write({kShop});
  EXPECT_THAT(namesIn(out(kMessages)), testing::IsEmpty());
}

TEST_F(Runs, APathThatCannotStandOnALineOfTheRecordIsRefused) {
  for (const std::string& path : {std::string{"korvath/config/rows/A\nB.h"}, std::string{"korvath/../../Escape.h"},
                                  beside("Escape.h").string()}) {
    EXPECT_THROW(writeFiles(out(""), {CppFile{path, "tables/a.schema"}}), std::runtime_error)
        << testing::PrintToString(path);
  }
  EXPECT_FALSE(std::filesystem::exists(out("")));
  EXPECT_FALSE(std::filesystem::exists(beside("Escape.h")));
}

// A link's target, which may be outside the folder, keeps its bytes, even where they are the file's own; and a named
// pipe, whose reader waits for a writer, is not read.
TEST_F(Runs, WhatStandsWhereAFileGoesGivesWayToIt) {
  const Result result = compile({kShop});
  ASSERT_THAT(result.errors, testing::IsEmpty());
  write({kShop});
  const std::string shop = readFile(out(kRows + "Shop.h"));
  const std::string theirs = "// Someone else's.\n";
  updateFile(beside("Theirs.h"), theirs);
  updateFile(beside("Same.h"), shop);
  const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> cases{
      {"a link to a file outside", [&](const auto& at) { std::filesystem::create_symlink(beside("Theirs.h"), at); }},
      {"a link to the same text", [&](const auto& at) { std::filesystem::create_symlink(beside("Same.h"), at); }},
      {"a dangling link", [&](const auto& at) { std::filesystem::create_symlink(beside("None.h"), at); }},
      {"a named pipe", [](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
  };
  for (const auto& [stands, make] : cases) {
    std::filesystem::remove(out(kRows + "Shop.h"));
    make(out(kRows + "Shop.h"));
    ASSERT_TRUE(writeEnds(result.files)) << stands;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(out(kRows + "Shop.h")))) << stands;
    EXPECT_EQ(readFile(out(kRows + "Shop.h")), shop) << stands;
  }
  EXPECT_EQ(readFile(beside("Theirs.h")), theirs);
  EXPECT_EQ(readFile(beside("Same.h")), shop);
  EXPECT_THAT(namesIn(beside("")), testing::UnorderedElementsAre("out", "Theirs.h", "Same.h"));
  EXPECT_THAT(namesIn(out(kRows)), testing::UnorderedElementsAre("Shop.h", "Shop.cpp"));
}

// Where a link stands for a folder below the output folder, a run would write outside it; where a folder stands for a
// file, it cannot write it. Either way the error names the path, escaped.
TEST_F(Runs, WhatCannotGiveWayToAFileIsNamedInTheError) {
  const auto folder = beside("out\t");
  const std::string rows = escaped((folder / kRows).string());
  std::filesystem::create_directories(beside("elsewhere"));
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[&] { std::filesystem::create_directories(folder / kRows / "Shop.h"); },
       "cannot write " + rows + "Shop.h: a folder stands there"},
      {[&] {
         std::filesystem::create_directories(folder / "korvath/config");
         std::filesystem::create_directory_symlink(beside("elsewhere"), folder / kRows.substr(0, kRows.size() - 1));
       },
       "cannot write " + rows + "Shop.h: " + rows.substr(0, rows.size() - 1) +
           " is a link, which a run does not follow"},
      {[&] { updateFile(folder / kRows.substr(0, kRows.size() - 1), "// A file.\n"); },
       "cannot write " + rows + "Shop.h: " + rows.substr(0, rows.size() - 1) + " is not a folder"},
  };
  const Result result = compile({kShop});
  ASSERT_THAT(result.errors, testing::IsEmpty());
  for (const auto& [make, shown] : cases) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "korvath");
    make();
    try {
      writeFiles(folder, result.files);
      ADD_FAILURE() << shown;
    } catch (const std::exception& error) {
      EXPECT_EQ(error.what(), shown);
    }
  }
  EXPECT_THAT(namesIn(beside("elsewhere")), testing::IsEmpty());
}

// Where the write of a new file or its rename fails, its temporary file goes, and the error names the file. The write
// fails in a child process held to files of a few bytes, the rename for a name longer than a file system allows.
TEST_F(Runs, AFileThatCannotBeWrittenLeavesNoTemporaryFile) {
  struct Case {
    std::string name;
    rlim_t limit;
    std::string why;
  };
  const std::string text(65536, 'x');
  for (const Case& each : std::vector<Case>{
           {"Big.h", 4096, "File too large"},
           {std::string(300, 'a') + ".h", RLIM_INFINITY, "File name too long"},
       }) {
    EXPECT_EQ(failureInChild([&] {
                if (each.limit != RLIM_INFINITY) {
                  signal(SIGXFSZ, SIG_IGN);
                  const rlimit size{each.limit, each.limit};
                  if (setrlimit(RLIMIT_FSIZE, &size) != 0) throw std::runtime_error{"no limit"};
                }
                updateFile(beside(each.name), text);
              }),
              "cannot write " + beside(each.name).string() + ": " + each.why);
    EXPECT_THAT(namesIn(beside("")), testing::IsEmpty());
  }
}

// Two builds of one tree may run schemac at once into one folder: neither may fail on the other's temporary files,
// and what they leave is whole.
TEST_F(Runs, TwoRunsAtOnceLeaveOneWholeOutput) {
  const Result result = compile({kShop, kMail, kBag});
  ASSERT_THAT(result.errors, testing::IsEmpty());
  for (int round = 0; round < 100; ++round) {
    std::filesystem::remove_all(out(""));
    std::string failures[2];
    {
      std::vector<std::thread> runs;
      for (std::string& failure : failures) {
        runs.emplace_back([&] {
          try {
            writeFiles(out(""), result.files);
          } catch (const std::exception& error) {
            failure = error.what();
          }
        });
      }
      for (std::thread& run : runs) run.join();
    }
    ASSERT_THAT(failures, testing::Each(testing::IsEmpty())) << "round " << round;
    for (const CppFile& file : result.files) ASSERT_EQ(readFile(out(file.path())), file.text()) << file.path();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{out("")}) {
      if (!entry.is_directory()) names.push_back(std::filesystem::relative(entry.path(), out("")).string());
    }
    EXPECT_EQ(names.size(), result.files.size() + 1);
    std::set<std::string> paths;
    for (const CppFile& file : result.files) paths.insert(file.path());
    std::string lines;
    for (const std::string& path : paths) lines += path + '\n';
    ASSERT_THAT(readFile(out(".schemac-written")), testing::EndsWith("writes it.\n" + lines));
  }
}

// A part of a name beyond what a file system allows, or a path beyond what the system takes, names no file of the
// folder, and a run passes such a line of the record over as any other that does.
TEST_F(Runs, ARecordedNameThatTheSystemRefusesIsPassedOver) {
  write({kShop});
  std::string deep;
  for (int part = 0; part < 20; ++part) deep += std::string(250, 'b') + '/';
  std::ofstream{out(".schemac-written"), std::ios::app} << kRows << std::string(300, 'a') << ".h\n" << deep << "C.h\n";
  write({kShop});
  EXPECT_THAT(namesIn(out(kRows)), testing::UnorderedElementsAre("Shop.h", "Shop.cpp"));
  EXPECT_THAT(readFile(out(".schemac-written")),
              testing::Not(testing::AnyOf(testing::HasSubstr("aaa"), testing::HasSubstr("bbb"))));
}

}  // namespace
}  // namespace schemac
