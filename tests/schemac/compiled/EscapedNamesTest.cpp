#include <gmock/gmock.h>

// Before the generated headers, so that they meet every macro of the standard headers.
#include "schemac/compiled/EveryStandardHeader.h"

#include "korvath/config/rows/MacroNames.h"
#include "korvath/net/Proto/ProtoJit/MacroNames.h"
#include "support/TablesFrom.h"
#include "testing/WireWalk.h"

// The code generated from the schemas beside this file, whose fields are named like the macros of the C and C++
// headers and of the build, compiles after every standard header, with NDEBUG defined or not. In code each of those
// names has an underscore behind, but for those of macros that take arguments and those that end in one already; in
// JSON and in a read by name it is as the schema writes it.

namespace korvath {
namespace {

TEST(EscapedNames, TravelUnderTheirNamesInCode) {
  const net::MacroNamesReq sent{
      .named = {.NULL_ = -1,
                .EOF_ = 2,
                .INT_MAX_ = 3,
                .SIZE_MAX_ = 4,
                .assert_ = 5,
                .stdin_ = 6,
                .si_pid_ = 7,
                .sigcontext_struct_ = 8},
      .EXIT_SUCCESS_ = {{.errno_ = 8, .SIGINT_ = 9, .PRId64_ = 10, .M_PI_ = 11}},
      .stdout_ = "out",
      .major = {"1"},
      .SYS_read_ = {12},
      .offsetof_ = 13,
      .NDEBUG_ = 14,
      .EOF_ = 15,
      .SIGINT_ = 16,
  };
  ByteBuffer buffer;
  sent.encode(buffer);
  EXPECT_EQ(buffer.bytes().size(),
            net::MacroNamed::wireSize() + 2 + net::MacroListed::wireSize() + 7 + 9 + 8 + 1 + 1 + 2 + 4);
  net::MacroNamesReq received;
  received.decode(buffer);
  EXPECT_EQ(received, sent);
  EXPECT_EQ(buffer.remaining(), 0U);
}

TEST(EscapedNames, FieldsNamedLikePosixMacrosTravel) {
  const net::PosixNamesReq sent{
      .unmet = {{.readRecords = "r", .opcode = 1, .wireSize = 2, .encodeFixed = 3}},
      .wireSize = 4,
      .st_mtime_ = 5,
      .h_errno_ = 6,
      .s6_addr_ = {7},
      .ifr_name_ = "eth0",
      .ut_time_ = 8,
      .d_fileno_ = 9,
      .AF_DECnet_ = 10,
      .basename_ = "b",
  };
  ByteBuffer buffer;
  sent.encode(buffer);
  net::PosixNamesReq received;
  received.decode(buffer);
  EXPECT_EQ(received, sent);
  EXPECT_EQ(buffer.remaining(), 0U);

  // The walk over a record's fields names its parameters like them.
  net::object object{.record = 1, .cursor = 2, .visit = 3};
  std::int64_t sum = 0;
  auto add = [&](std::int32_t field) { sum += field; };
  net::forEachField(object, add);
  EXPECT_EQ(sum, 6);
}

TEST(EscapedNames, AColumnIsReadFromJsonByItsSchemaName) {
  const config::Tables tables = tablesFrom({{"MacroNamesCfg", R"({
  "7": {"INT_MAX": 1, "stdin": "in", "assert": [2, 3], "E1": 4, "E2": 5, "NDEBUG": 6, "alloca": 7}
})"}});
  const config::MacroNamesCfg* row = tables.get<config::MacroNamesCfg>().find(7);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->INT_MAX_, 1);
  EXPECT_EQ(row->stdin_, "in");
  EXPECT_EQ(row->assert_, (config::MacroPair{.NULL_ = 2, .EOF_ = 3}));
  EXPECT_EQ(*row->EN_().find(2), 5);
  EXPECT_EQ(row->NDEBUG_, 6);
  EXPECT_EQ(row->alloca, 7);

  const config::AnyTable& any = tables.get<config::MacroNamesCfg>();
  EXPECT_EQ(*any.field(7, "INT_MAX")->integer(), 1);
  EXPECT_EQ(*any.field(7, "E1")->integer(), 4);
  EXPECT_EQ(*any.field(7, "NDEBUG")->integer(), 6);
  EXPECT_FALSE(any.field(7, "INT_MAX_"));

  const config::Tables posix = tablesFrom({{"PosixNamesCfg", R"({"1": {"Number": 2, "st_ctime": "c"}})"}});
  const config::PosixNamesCfg* named = posix.get<config::PosixNamesCfg>().find(1);
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->Number, 2);
  EXPECT_EQ(named->st_ctime_, "c");
}

}  // namespace
}  // namespace korvath
