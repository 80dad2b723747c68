#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "korvath/config/Module.h"
#include "korvath/config/Table.h"
#include "korvath/config/Tables.h"
#include "support/ChildProcess.h"

// Loads in a process that has no descriptor free. Each test loads in a child process, whose limits and descriptors
// are its alone. The first load of a process draws the secret of the tables' hashes, which a map calls where nothing
// may be thrown.

namespace korvath::config {
namespace {

// UBSan checks a dynamic type by reading its vtable through a pipe, and with no descriptor free takes every object for
// a bad one, and stops the program.
#if defined(__has_feature)
#if __has_feature(undefined_behavior_sanitizer)
#define KORVATH_TYPES_CHECKED_THROUGH_A_PIPE
#endif
#endif
#if defined(KORVATH_TYPES_CHECKED_THROUGH_A_PIPE)
constexpr bool kTypesCheckedThroughAPipe = true;
#else
constexpr bool kTypesCheckedThroughAPipe = false;
#endif
constexpr const char* kNoPipeForUBSan = "UBSan needs a descriptor free to check a dynamic type";

const std::string kRoot = KORVATH_DATA_DIR;
const std::vector<std::string> kPaths = {"res/abroad/config/ZuoBiaoCfg", "res/abroad/config/ShopCfg"};

/// Takes every descriptor that the process may still open, while it lives, under a limit lowered to a few hundred.
class EveryDescriptorTaken {
 public:
  static constexpr rlim_t kLimit = 256;

  EveryDescriptorTaken() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur > kLimit) {
      limit.rlim_cur = kLimit;
      ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    taken_.reserve(kLimit);
    for (int taken; (taken = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) != -1;) taken_.push_back(taken);
    error_ = errno;
  }
  ~EveryDescriptorTaken() {
    for (const int each : taken_) ::close(each);
  }
  EveryDescriptorTaken(const EveryDescriptorTaken&) = delete;
  EveryDescriptorTaken& operator=(const EveryDescriptorTaken&) = delete;

  /// Empty where every descriptor was taken.
  std::string failure() const {
    return error_ == EMFILE ? "" : "the descriptors ran out with error " + std::to_string(error_) + "\n";
  }

 private:
  std::vector<int> taken_;
  int error_ = 0;
};

/// The bytes of each file of `kPaths`, read before the descriptors are taken.
std::map<std::string, std::string> filesHeld() {
  std::map<std::string, std::string> files;
  for (const std::string& path : kPaths) files[path + ".json"] = directory(kRoot)(path + ".json");
  return files;
}

/// What a load gave: its table, or its error.
struct Load {
  const AnyTable* table = nullptr;
  std::string error;
};
Load load(const Tables& tables, const std::string& path) {
  try {
    return {.table = &tables.load(path), .error = {}};
  } catch (const TableError& error) {
    return {.error = error.what()};
  }
}

/// `the table` where `loaded` gave the table that a load with descriptors free gives; else its error. Called with
/// descriptors free.
std::string shown(const Load& loaded, const std::string& path) {
  if (!loaded.table) return loaded.error;
  return loaded.table->keys() == Tables{directory(kRoot)}.load(path).keys() ? "the table" : "another table";
}

/// Loads each of `kPaths` through each of the named `tables` while every descriptor is taken, then again once they are
/// free, and tells what each load gave, a line each.
std::string loadsWithNoDescriptorFree(const std::vector<std::pair<std::string, const Tables*>>& tables) {
  struct Told {
    std::string what;
    std::string path;
    Load load;
  };
  std::vector<Told> loads;
  const auto loadEach = [&](const std::string& when) {
    for (const auto& [name, each] : tables) {
      for (const std::string& path : kPaths) loads.push_back({name + " " + path + when, path, load(*each, path)});
    }
  };
  std::string outcome;
  {
    const EveryDescriptorTaken taken;
    outcome += taken.failure();
    loadEach("");
  }
  loadEach(" once one is free");
  for (const Told& each : loads) outcome += each.what + ": " + shown(each.load, each.path) + "\n";
  return outcome;
}

// A process that has opened every descriptor it may loads a table from bytes that it holds, since the secret needs no
// descriptor, and is refused one through `directory()`, by name. Each then loads once a descriptor is free. The rows
// of ZuoBiaoCfg are maps, and those of ShopCfg are found through an index.
TEST(Tables, ALoadWithNoDescriptorFreeGivesItsTableOrATableErrorAndLoadsOnceOneIsFree) {
  if (kTypesCheckedThroughAPipe) GTEST_SKIP() << kNoPipeForUBSan;
  std::string expected;
  for (const std::string& path : kPaths) expected += "held " + path + ": the table\n";
  for (const std::string& path : kPaths) {
    expected += "read " + path + ": cannot read \"" + kRoot + "/" + path + ".json\": Too many open files\n";
  }
  for (const char* name : {"held ", "read "}) {
    for (const std::string& path : kPaths) expected += name + path + " once one is free: the table\n";
  }

  EXPECT_EQ(outputOfChild([] {
              const std::map<std::string, std::string> files = filesHeld();
              const Tables held{[&](const std::string& file) { return files.at(file); }};
              const Tables read{directory(kRoot)};
              return loadsWithNoDescriptorFree({{"held", &held}, {"read", &read}});
            }),
            expected);
}

/// Makes `getrandom` fail in this process with `error`, as it does on a kernel that lacks the call (ENOSYS) or in a
/// sandbox that refuses it (EPERM, or ENOSYS for a call that its filter does not know); false where the system refuses
/// the filter.
bool withoutGetrandom(int error) {
#if defined(__x86_64__)
  constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
  constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
  constexpr std::uint32_t kArchitecture = 0;
#endif
  if (kArchitecture == 0) return false;
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_getrandom, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{.len = static_cast<unsigned short>(std::size(filter)), .filter = filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

/// The loads of a process started anew, in which no load before has drawn the secret, where `getrandom` fails with
/// `failure`: told on the standard error, where a death test reads them.
void firstLoadsWithoutGetrandom(int failure) {
  const std::map<std::string, std::string> files = filesHeld();
  const Tables held{[&](const std::string& file) { return files.at(file); }};
  const Tables read{directory(kRoot)};
  std::string outcome = withoutGetrandom(failure) ? "" : "the filter was refused\n";
  // A table parsed from its bytes alone, with no `Tables` to draw the secret first.
  const std::string& zuoBiao = files.at(kPaths.front() + ".json");
  {
    const EveryDescriptorTaken taken;
    outcome += taken.failure() + "parsed " + kPaths.front() + ": ";
    try {
      outcome += std::to_string(AnyTable::parse(*Module::find(kPaths.front()), zuoBiao)->size()) + " rows\n";
    } catch (const TableError& error) {
      outcome += std::string{error.what()} + "\n";
    }
  }
  outcome += loadsWithNoDescriptorFree({{"held", &held}, {"read", &read}});
  std::fputs(outcome.c_str(), stderr);
  std::_Exit(0);
}

// Where the kernel lacks `getrandom` (ENOSYS) or a sandbox refuses it (EPERM), the secret is read from /dev/urandom,
// which takes a descriptor: with none free, the first loads of a process are refused by name, before the file is read,
// and each loads once one is free. So is a table parsed from its bytes alone, with no `Tables` to draw the secret
// before it. Any other failure of the call is the system's answer, and refuses every load with it.
TEST(Tables, ALoadThatFindsNoRandomBytesIsRefusedByNameAndTheNextDrawsAgain) {
  if (kTypesCheckedThroughAPipe) GTEST_SKIP() << kNoPipeForUBSan;
  // Only a filter that the system refuses skips the test: a probe that fails otherwise, or never ends, fails it.
  const std::optional<std::string> probe =
      outputOfChild([] { return withoutGetrandom(ENOSYS) ? "" : "refused: " + std::string{std::strerror(errno)}; });
  ASSERT_TRUE(probe) << "the child that tries the filter has not ended";
  if (probe->starts_with("refused: ")) GTEST_SKIP() << "the system refuses a seccomp filter here, " << *probe;
  ASSERT_EQ(*probe, "");

  const auto refused = [](const std::string& path, const std::string& reason) {
    return path + ".json: the system gives no random bytes for the hashes of the table: " + reason;
  };
  // What the loads give: refused with `whileTaken` while every descriptor is taken, and then with `onceFree`, or the
  // table where that is empty.
  const auto outcome = [&](const std::string& whileTaken, const std::string& onceFree) {
    std::string lines = "parsed " + kPaths.front() + ": " + refused(kPaths.front(), whileTaken) + "\n";
    for (const char* name : {"held ", "read "}) {
      for (const std::string& path : kPaths) lines += name + path + ": " + refused(path, whileTaken) + "\n";
    }
    for (const char* name : {"held ", "read "}) {
      for (const std::string& path : kPaths) {
        lines +=
            name + path + " once one is free: " + (onceFree.empty() ? "the table" : refused(path, onceFree)) + "\n";
      }
    }
    return lines;
  };
  const std::vector<std::pair<int, std::string>> cases{{ENOSYS, outcome("Too many open files", "")},
                                                       {EPERM, outcome("Too many open files", "")},
                                                       {EIO, outcome("Input/output error", "Input/output error")}};

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const auto& [error, expected] : cases) {
    EXPECT_EXIT(firstLoadsWithoutGetrandom(error), testing::ExitedWithCode(0), testing::StrEq(expected))
        << std::strerror(error);
  }
}

}  // namespace
}  // namespace korvath::config
