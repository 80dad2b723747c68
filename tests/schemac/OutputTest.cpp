#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>

#include "schemac/Compiler.h"

// That the generated code works is shown by the tests of the library itself.

namespace schemac {
namespace {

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

}  // namespace
}  // namespace schemac
