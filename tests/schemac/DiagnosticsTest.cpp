#include <gmock/gmock.h>

#include "schemac/Compiler.h"

namespace schemac {
namespace {

struct Case {
  const char* schema;
  const char* error;
};

void expectErrors(const std::string& path, std::initializer_list<Case> cases) {
  for (const auto& [schema, error] : cases) {
    EXPECT_THAT(compile({{path, schema}}).errors, testing::ElementsAre(path + ":" + error)) << schema;
  }
}

// clang-format off
TEST(Diagnostics, Messages) {
  expectErrors("messages/a", {
      {"", "1:1: error: the file declares nothing"},
      {"message A = 1 {}\nmesage B = 2 {}", "2:1: error: expected 'message', 'record', 'tuple', 'alias' or 'table', found 'mesage'"},
      {"message A {}", "1:11: error: expected '=', found '{'"},
      {"message A = 1 { Int8 a; }", "1:23: error: expected a field or '}', found ';'"},
      {"message A = 1 { Int8 a， }", "1:23: error: expected a field or '}', found '，'"},
      {"message A = 1 { Int8 1st }", "1:22: error: expected a name, found '1st'"},
      {"message A = 1 { Int8", "1:21: error: expected a name, found the end of the file"},
      {"message A = 65536 {}", "1:9: error: opcode 65536 does not fit in 16 bits"},
      {"message A = 1 {}\nmessage B = 99999999999999999999 {}", "2:13: error: the number 99999999999999999999 is too large"},
      {"message A = 1 {}\nmessage B = 1 {}", "2:9: error: opcode 1 is used twice; first by 'A' at messages/a:1:9"},
      {"message A = 1 {}\nmessage A = 2 {}", "2:9: error: 'A' is declared twice; first at messages/a:1:9"},
      {"message A = 1 { Int8 a  Int8 a }", "1:30: error: field 'a' is declared twice; first at messages/a:1:22"},
      {"message A = 1 { Int8 encode }", "1:22: error: 'encode' is taken in the generated code"},
      {"message A = 1 { Int8 wireSize }", "1:22: error: 'wireSize' is taken in the generated code"},
      {"message A = 1 { Int8 auto  Int8 auto_ }", "1:33: error: field 'auto_' is declared twice; first at messages/a:1:22"},
      {"message A = 1 { Int8 NULL  Int8 NULL_ }", "1:33: error: field 'NULL_' is declared twice; first at messages/a:1:22"},
      {"message A = 1 { Int8 a__b }", "1:22: error: 'a__b' is reserved in C++, as is every name that starts with '_' and a capital or holds '__'"},
      {"message EOF = 1 {}", "1:9: error: 'EOF' is taken in the generated code"},
      {"message Message = 1 {}", "1:9: error: 'Message' is taken in the generated code"},
      {"message A = 1 { Float a }", "1:17: error: unknown type 'Float'"},
      {"message A = 1 { Uint32 a }", "1:17: error: unknown type 'Uint32'; did you mean 'UInt32'?"},
      {"message A = 1 { int64 a }", "1:17: error: unknown type 'int64'; did you mean 'Int64'?"},
      {"message A = 1 { list<String> a }", "1:17: error: list<> is for records; write 'StrList'"},
      {"message A = 1 { list<int8> a }", "1:22: error: unknown type 'int8'"},
      {"message A = 1 { list a }", "1:17: error: 'list' takes one type in angle brackets"},
      {"message A = 1 { int a }", "1:17: error: expected a wire type or a record, found 'int'"},
      {"message A = 1 {}\nmessage B = 2 { list<A> a }", "2:22: error: expected a record, found 'A'"},
      {"record A {}", "1:8: error: 'A' belongs in a file under 'records'"},
  });
  expectErrors("messages/a-b", {{"message A = 1 {}", "1:1: error: a file's name may hold only small letters, digits and '_'"}});
}

TEST(Diagnostics, Records) {
  expectErrors("records/a", {
      {"record A { A a }", "1:8: error: 'A' holds itself: A -> A"},
      {"record A { list<B> b }\nrecord B { A a }", "1:8: error: 'A' holds itself: A -> B -> A"},
      {"record A {}\nrecord B { A A }", "2:14: error: 'A' is taken in the generated code"},
      {"record A {}\nrecord B { list<A<Int8>> a }", "2:17: error: 'A' takes no type in angle brackets"},
      {"record class {}", "1:8: error: 'class' is taken in the generated code"},
      {"record detail {}", "1:8: error: 'detail' is taken in the generated code"},
      {"record String {}", "1:8: error: 'String' is the name of a built-in type"},
      {"record _Tag {}", "1:8: error: '_Tag' is reserved in C++, as is every name that starts with '_' and a capital or holds '__'"},
      {"record A {}\nrecord B { a b }", "2:12: error: unknown type 'a'; did you mean 'A'?"},
  });
}

TEST(Diagnostics, Tables) {
  expectErrors("tables/a", {
      {"table A in res {}", "1:7: error: 'A' needs at least one field"},
      {"table A{1..3} in res { Int8 a }", "1:24: error: expected a column type, found 'Int8'"},
      {"table A in res { int64 a }", "1:18: error: unknown type 'int64'"},
      {"table A in res { Real a }", "1:18: error: unknown type 'Real'; did you mean 'real'?"},
      {"table A in res { map<Int, int> a }", "1:22: error: unknown type 'Int'; did you mean 'int'?"},
      {"tuple B { int a }  table A in res { optional<b> a }", "1:46: error: unknown type 'b'; did you mean 'B'?"},
      {"table A in res { int key }  tuple B { int key }", "1:22: error: 'key' is taken in the generated code"},
      {"table A in res { int a_{1..3}  int a_2 }", "1:36: error: field 'a_2' is declared twice; first at tables/a:1:22"},
      {"table A in res { int b  int a_{3..1} }", "1:32: error: a range must rise, and hold at most 1000 numbers"},
      {"table A in res { TextId a_hw }", "1:25: error: the twin 'a_hw' must be named after its source column, with '_hw' added"},
      {"table A in res { optional<int> a }", "1:27: error: expected a tuple, found 'int'"},
      {"table A in res { map<int, int> a  int b }", "1:18: error: a map must be the only column of its table"},
      {"table A in res { map<int, int> a_{1..2} }", "1:18: error: a map must be the only column of its table"},
      {"table A in res { map<real, int> a }", "1:22: error: expected 'int' or 'string', found 'real'"},
      {"tuple A { optional<int> a  int b }", "1:32: error: an element after an optional one must be optional too"},
      {"alias A = a<a<a<a<a<a<a<a<a<a<a<a<a<a<a<a<a<a<a", "1:45: error: types are nested more than 16 deep"},
      {"alias A = list<A>", "1:7: error: 'A' holds itself: A -> A"},
  });
}
// clang-format on

TEST(Diagnostics, OneRunReportsEveryErrorAndNoFollowUps) {
  const Result result = compile({
      {"records/a", "record A { Int8 a\nrecord B { Nope b }"},
      {"messages/b", "message C = 1 { A a  Nada c }"},
  });
  EXPECT_THAT(result.errors, testing::ElementsAre("records/a:2:1: error: expected a field or '}', found 'record'",
                                                  "records/a:2:12: error: unknown type 'Nope'",
                                                  "messages/b:1:22: error: unknown type 'Nada'"));
  EXPECT_TRUE(result.files.empty());
}

TEST(Diagnostics, TableFilesMayNotNeedEachOther) {
  const Result result = compile({
      {"tables/a", "tuple A { int a }  alias Bs = list<B>"},
      {"tables/b", "tuple B { A a }"},
  });
  EXPECT_THAT(result.errors,
              testing::Contains(testing::StartsWith("tables/a:1:1: error: this file and tables/b need")));
}

}  // namespace
}  // namespace schemac
