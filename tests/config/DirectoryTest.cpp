#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "korvath/config/ReadFile.h"
#include "korvath/config/Tables.h"
#include "support/ChildProcess.h"

namespace korvath::config {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StrEq;
using testing::ThrowsMessage;

/// A folder of the test's own, removed with all it holds.
struct Folder {
  explicit Folder(const std::string& name)
      : path{std::filesystem::path{testing::TempDir()} / ("korvath-" + name + "-" + std::to_string(getpid()))} {
    std::filesystem::create_directories(path);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

std::string contents(const std::filesystem::path& file) {
  std::ifstream in{file, std::ios::binary};
  return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

std::string errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const TableError& error) {
    return error.what();
  }
  return "no error";
}

// Each path but the last leads to a file that the system would open: it ends a path at a NUL, and keeps to no root.
TEST(Directory, RefusesAPathWithANulOrOutOfTheRoot) {
  const std::string data = KORVATH_DATA_DIR;
  const std::string res = data + "/res";
  const std::string underRes = ", and a table file is read only under the root \"" + res + '"';
  const struct {
    std::string root;
    std::string path;
    std::string error;
  } cases[] = {
      {data, "res/abroad/config/ShopCfg.json\0.bak"s,
       data + R"(/res/abroad/config/ShopCfg.json\u0000.bak": its path has a NUL byte, at which the system would end )"
              "it"},
      {data + "/res/abroad/config/ShopCfg.json\0"s, "x",
       data + R"(/res/abroad/config/ShopCfg.json\u0000/x": the root has a NUL byte, at which the system would end )"
              "its path"},
      {res, data + "/README.md", data + R"(/README.md": its path is absolute)" + underRes},
      {res, "../README.md", res + R"(/../README.md": its path steps up with "..")" + underRes},
      {res, "abroad/../../README.md", res + R"(/abroad/../../README.md": its path steps up with "..")" + underRes},
      {res, "abroad/config/..", res + R"(/abroad/config/..": its path steps up with "..")" + underRes},
      // Dots in a name are no step up.
      {res, "abroad/config/..ShopCfg.json", res + "/abroad/config/..ShopCfg.json\": No such file or directory"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { directory(each.root)(each.path); },
                ThrowsMessage<TableError>(StrEq("cannot read \"" + each.error)));
  }
}

TEST(Directory, ReadsAFileUnderTheRootHoweverEitherIsWritten) {
  const std::filesystem::path data = KORVATH_DATA_DIR;
  const std::string shop = contents(data / "res/abroad/config/ShopCfg.json");
  ASSERT_FALSE(shop.empty());
  const std::filesystem::path relative = std::filesystem::relative(data);
  for (const std::string& root : {data.string(), data.string() + '/', relative.string(), relative.string() + '/'}) {
    for (const char* path : {"res/abroad/config/ShopCfg.json", "./res//abroad/config/./ShopCfg.json"}) {
      EXPECT_EQ(directory(root)(path), shop) << root << " and " << path;
    }
  }
}

// A file of /proc has the size 0 until it is read, and is made as it is read.
TEST(Directory, ReadsAFileToItsEndAndNoFurtherThanTheLimit) {
  const std::filesystem::path comm = "/proc/self/comm";
  if (!std::filesystem::exists(comm)) GTEST_SKIP() << "there is no " << comm << " here";
  const std::string name = contents(comm);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(directory("/proc/self")("comm"), name);
  EXPECT_EQ(detail::readFile(comm, name.size()), name);
  EXPECT_THAT([&] { detail::readFile(comm, name.size() - 1); },
              ThrowsMessage<TableError>(StrEq(R"(cannot read "/proc/self/comm": it has more bytes than a table file )"
                                              "may have, " +
                                              std::to_string(name.size() - 1))));
}

// A read that fails is no end of the file. /proc/self/mem is a file whose reads fail: nothing is mapped at the address
// 0 of the process, where a read of it starts.
TEST(Directory, SaysWhyAReadFails) {
  const std::filesystem::path mem = "/proc/self/mem";
  if (!std::filesystem::is_regular_file(mem)) GTEST_SKIP() << "there is no regular file " << mem << " here";
  const int opened = ::open(mem.c_str(), O_RDONLY | O_CLOEXEC);
  if (opened == -1) GTEST_SKIP() << mem << " cannot be opened here";
  char byte = 0;
  const ssize_t got = ::read(opened, &byte, 1);
  const int error = errno;
  ::close(opened);
  if (got != -1 || error != EIO) {
    GTEST_SKIP() << "a read of " << mem << " here "
                 << (got == -1 ? "fails with errno " + std::to_string(error)
                               : "gives " + std::to_string(got) + " bytes")
                 << ", where it was to fail with EIO";
  }
  EXPECT_THAT([] { directory("/proc/self")("mem"); },
              ThrowsMessage<TableError>(StrEq(R"(cannot read "/proc/self/mem": Input/output error)")));
}

// A file that ends before its size was cut while it was read, and what was read is no whole version of it. Many files
// of /sys say that they have the 4096 bytes of a page, and end far before.
TEST(Directory, RefusesAFileThatEndsBeforeItsSize) {
  for (const char* name :
       {"devices/system/cpu/online", "devices/system/cpu/possible", "kernel/mm/transparent_hugepage/enabled"}) {
    const std::filesystem::path file = std::filesystem::path{"/sys"} / name;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    const std::string bytes = error ? "" : contents(file);
    if (bytes.empty() || bytes.size() >= size) continue;
    EXPECT_THAT([&] { directory("/sys")(name); },
                ThrowsMessage<TableError>(StrEq("cannot read \"" + file.string() + "\": it ended after " +
                                                std::to_string(bytes.size()) + " of the " + std::to_string(size) +
                                                " bytes it had")));
    return;
  }
  GTEST_SKIP() << "no file of /sys here that this test knows ends before the size that it is said to have";
}

// Updates replace a file by renaming a new one over it. Here two versions of different sizes take turns, as fast as
// they can, while the file is read: each read must give one of them whole.
TEST(Directory, AFileRenamedOverWhileItIsReadGivesOneVersion) {
  const Folder root{"renamed"};
  const std::string versions[] = {"{}", R"({"1": {"jbreward": 1}})"};
  const std::filesystem::path sources[] = {root.path / "old", root.path / "new"};
  const std::filesystem::path link = root.path / "link", file = root.path / "Act_12017Cfg.json";
  for (int each : {0, 1}) std::ofstream{sources[each], std::ios::binary} << versions[each];
  std::filesystem::copy_file(sources[0], file);

  std::atomic<bool> done{false};
  std::atomic<bool> failed{false};
  std::thread renamer{[&] {
    for (int next = 1; !done; next ^= 1) {
      if (::link(sources[next].c_str(), link.c_str()) != 0 || std::rename(link.c_str(), file.c_str()) != 0) {
        failed = true;
        return;
      }
    }
  }};
  const FileReader read = directory(root.path);
  int wrong = 0;
  std::string first;
  for (int i = 0; i < 5000; ++i) {
    std::string got;
    try {
      got = read("Act_12017Cfg.json");
    } catch (const TableError& error) {
      got = error.what();
    }
    if (got == versions[0] || got == versions[1]) continue;
    if (wrong++ == 0) first = got;
  }
  done = true;
  renamer.join();
  ASSERT_FALSE(failed) << "the versions could not be renamed over the file";
  EXPECT_EQ(wrong, 0) << "the first wrong read gave: " << first;
}

/// Sets, for the whole program, a locale whose charset is not UTF-8, as a program may; and sets back the one before.
/// Where none is installed, one is made under `folder`, which needs no superuser, and found through LOCPATH.
class NonUtf8Locale {
 public:
  explicit NonUtf8Locale(const std::filesystem::path& folder) : before_{std::setlocale(LC_ALL, nullptr)} {
    if (const char* path = std::getenv("LOCPATH")) locpath_ = path;
    for (const char* name : {"ru_RU.KOI8-R", "zh_CN.GB18030"}) {
      set_ = std::setlocale(LC_ALL, name) != nullptr;
      if (set_) return;
    }
    const std::filesystem::path made = folder / "ru_RU.KOI8-R";
    const std::optional<ChildEnding> localedef =
        endOfProgram({"localedef", "-i", "ru_RU", "-f", "KOI8-R", made.string()}, folder);
    const std::string none = "no locale with a charset other than UTF-8 is installed, and localedef ";
    // A localedef that hangs or crashes fails the test; only one that is missing, or makes no locale, skips it.
    if (!localedef) throw std::runtime_error{"localedef had not ended after ten seconds"};
    const int status = localedef->status;
    if (WIFSIGNALED(status)) {
      throw std::runtime_error{"localedef was ended by signal " + std::to_string(WTERMSIG(status))};
    }
    if (WEXITSTATUS(status) == 127) {
      whyNot_ = none + "cannot be run to make one: it exited with 127, as a program that cannot be started";
      return;
    }
    // It makes a locale from the definitions and charsets that Debian's locales holds. Where they are missing, it
    // leaves the locale's folder empty, and exits with 1, as it does for a locale made with warnings.
    if (!std::filesystem::exists(made / "LC_CTYPE")) {
      whyNot_ = none + "made none, exiting with " + std::to_string(WEXITSTATUS(status)) +
                ": install Debian's locales, which holds what it makes ru_RU.KOI8-R from";
      return;
    }
    ::setenv("LOCPATH", folder.c_str(), 1);
    set_ = std::setlocale(LC_ALL, "ru_RU.KOI8-R") != nullptr;
    if (!set_) whyNot_ = "localedef made " + made.string() + ", but the C library does not set it through LOCPATH";
  }
  NonUtf8Locale(const NonUtf8Locale&) = delete;
  NonUtf8Locale& operator=(const NonUtf8Locale&) = delete;
  ~NonUtf8Locale() {
    std::setlocale(LC_ALL, before_.c_str());
    if (locpath_) {
      ::setenv("LOCPATH", locpath_->c_str(), 1);
    } else {
      ::unsetenv("LOCPATH");
    }
  }

  explicit operator bool() const { return set_; }
  /// Why no such locale could be set, where none was.
  const std::string& whyNot() const { return whyNot_; }

 private:
  std::string before_;
  std::optional<std::string> locpath_;
  bool set_ = false;
  std::string whyNot_;
};

// Translated, the system's reason would come in the locale's charset, and the error would not be UTF-8.
TEST(Directory, SaysWhyInTheSameWordsInEveryLocale) {
  const Folder root{"locale"};
  std::ofstream{root.path / "file"} << "{}";
  const FileReader read = directory(root.path);
  const auto errors = [&] {
    return std::vector<std::string>{errorOf([&] { read("missing.json"); }), errorOf([&] { read("file/x.json"); })};
  };
  const std::vector<std::string> inC = errors();
  EXPECT_THAT(inC, ElementsAre(EndsWith(": No such file or directory"), EndsWith(": Not a directory")));

  const NonUtf8Locale locale{root.path};
  if (!locale) GTEST_SKIP() << locale.whyNot();
  EXPECT_EQ(errors(), inC);
}

}  // namespace
}  // namespace korvath::config
