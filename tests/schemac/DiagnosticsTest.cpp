/*
 * Pins what compile() tells of schemas that it refuses, with the wording, the line and the column.
 * A test hands compile() pairs of path and schema text, and matches the errors in the Result
 * against the strings expected. The folder in each path matters as much as the text, since
 * 'messages', 'records' and 'tables' allow different declarations and types. expectErrors() serves
 * the cases of one file with one error; tests with several files, several errors or none call
 * compile() themselves. The tests share no state, so they may run in any order, but a changed
 * character in a schema moves the columns expected after it.
 */
#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "schemac/Compiler.h"

namespace schemac {
namespace {

// One schema and the single error that it must give. The views point at string literals, which
// outlive the test; a schema built at run time needs a type that owns its text, as Nesting does
// below.
struct Case {
  std::string_view schema;  // may hold a NUL
  // Starts at the line and column, both counted from 1; expectErrors() puts the path and a colon
  // before it.
  const char* error;
};

// Compiles each case alone, as the only file of its run, so cases cannot clash with each other and
// names such as 'Aa' or opcode 1 may be used again in the next one. `path` also picks the rules
// that apply, through its folder.
void expectErrors(const std::string& path, std::initializer_list<Case> cases) {
  for (const auto& [schema, error] : cases) {
    // ElementsAre with one element demands exactly one error, equal to the last character, so a
    // follow-up error fails the case as surely as a wrong text. The string is built from the view
    // with its length, which keeps a NUL and what comes after it. The schema is printed on
    // failure, as the cases have no names of their own.
    EXPECT_THAT(compile({{path, std::string{schema}}}).errors, testing::ElementsAre(path + ":" + error)) << schema;
  }
}

// clang-format off
TEST(Diagnostics, Messages) {
  // Columns point at the word at fault. In 'message Aa = 1 { Int8 a; }' the field's name is at 23
  // and the ';' at 24, and a text that stops after its 21st character is at fault at 22. Fields
  // that would clash with a keyword or a macro get a '_' in the C++, so 'auto' is written 'auto_',
  // and a second field that is really named 'auto_' counts as declared twice. Reserved names such
  // as 'a__b' are refused as written.
  expectErrors("messages/a", {
      {"", "1:1: error: the file declares nothing"},
      {"message Aa = 1 {}\nmesage Bb = 2 {}", "2:1: error: expected 'message', 'record', 'tuple', 'alias' or 'table', found 'mesage'"},
      {"message Aa {}", "1:12: error: expected '=', found '{'"},
      {"message Aa = 1 { Int8 a; }", "1:24: error: expected a field or '}', found ';'"},
      {"message Aa = 1 { Int8 a， }", "1:24: error: expected a field or '}', found '，'"},
      {"message Aa = 1 { Int8 1st }", "1:23: error: expected a name, found '1st'"},
      {"message Aa = 1 { Int8", "1:22: error: expected a name, found the end of the file"},
      {"message Aa = 65536 {}", "1:9: error: opcode 65536 does not fit in 16 bits"},
      {"message Aa = 1 {}\nmessage Bb = 99999999999999999999 {}", "2:14: error: the number 99999999999999999999 is too large"},
      {"message Aa = 1 {}\nmessage Bb = 1 {}", "2:9: error: opcode 1 is used twice; first by 'Aa' at messages/a:1:9"},
      {"message Aa = 1 {}\nmessage Aa = 2 {}", "2:9: error: 'Aa' is declared twice; first at messages/a:1:9"},
      {"message Aa = 1 { Int8 a  Int8 a }", "1:31: error: field 'a' is declared twice; first at messages/a:1:23"},
      {"message Aa = 1 { Int8 encode }", "1:23: error: 'encode' is taken in the generated code by the generated member 'encode'"},
      {"message Aa = 1 { Int8 opcode }", "1:23: error: 'opcode' is taken in the generated code by the generated member 'opcode'"},
      {"message Aa = 1 { Int8 auto  Int8 auto_ }", "1:34: error: field 'auto_' is declared twice; first at messages/a:1:23"},
      {"message Aa = 1 { Int8 NULL  Int8 NULL_ }", "1:34: error: field 'NULL_' is declared twice; first at messages/a:1:23"},
      {"message Aa = 1 { Int8 a__b }", "1:23: error: 'a__b' is reserved in C++, as is every name that starts with '_' and a capital or holds '__'"},
      {"message EOF = 1 {}", "1:9: error: 'EOF' is taken in the generated code by a macro, as any header or build may define a name without small letters"},
      {"message Message = 1 {}", "1:9: error: 'Message' is taken in the generated code by the library's 'korvath::net::Message'"},
      {"message Aa = 1 { Float a }", "1:18: error: unknown type 'Float'"},
      {"message Aa = 1 { List<Int32> a }", "1:18: error: unknown type 'List'; did you mean 'list'?"},
      {"message Aa = 1 { Uint32 a }", "1:18: error: unknown type 'Uint32'; did you mean 'UInt32'?"},
      {"message Aa = 1 { int64 a }", "1:18: error: unknown type 'int64'; did you mean 'Int64'?"},
      {"message Aa = 1 { list<String> a }", "1:18: error: list<> is for records; write 'StrList'"},
      {"message Aa = 1 { list<int8> a }", "1:23: error: unknown type 'int8'"},
      {"message Aa = 1 { list a }", "1:18: error: 'list' takes one type in angle brackets"},
      {"message Aa = 1 { int a }", "1:18: error: expected a wire type or a record, found 'int', a type of tables; an integer on the wire gives its width: 'Int8' to 'Int64', or 'UInt8' to 'UInt64'"},
      {"message Aa = 1 {}\nmessage Bb = 2 { list<Aa> a }", "2:23: error: expected a record, found the message 'Aa'; a message travels alone, and no field holds one"},
      {"message Aa = 1 { Int8 NDEBUG  Int8 NDEBUG_ }", "1:36: error: field 'NDEBUG_' is declared twice; first at messages/a:1:23"},
      {"message Aa = 1 { Int8 EOF___ }", "1:23: error: 'EOF___' is reserved in C++, as is every name that starts with '_' and a capital or holds '__'"},
      {"record Aa {}", "1:8: error: 'Aa' belongs in a file under 'records'"},
  });
  // The fault is in the path and not in the text, so it is told at 1:1, though the schema itself
  // is sound.
  expectErrors("messages/a-b", {{"message Aa = 1 {}", "1:1: error: a file's name may hold only small letters, digits and '_'"}});
}

// Fields may be renamed in the C++, but a record's own name is not: 'record class' is refused,
// where a field 'auto' would become 'auto_'. A renamed field can still run into a type, so both
// the name as declared and the name as written in C++ appear in those errors.
TEST(Diagnostics, Records) {
  // A loop is told once, at its first record, with the whole chain, and a list<> on the way does
  // not break it: Aa -> Bb -> Aa goes through list<Bb>. Whether a record takes bytes is judged
  // through what it holds, so Odd, made of two Empty, counts as empty too. Only a list of such a
  // record is refused; holding Empty in place, as Odd does, gives no error.
  expectErrors("records/a", {
      {"record Aa { Aa a }", "1:8: error: 'Aa' holds itself: Aa -> Aa"},
      {"record Aa { list<Bb> b }\nrecord Bb { Aa a }", "1:8: error: 'Aa' holds itself: Aa -> Bb -> Aa"},
      {"record Aa {}\nrecord Bb { Aa Aa }", "2:16: error: 'Aa' is taken in the generated code by the record 'Aa' that it holds"},
      {"record Aa {}\nrecord Bb { list<Aa<Int8>> a }", "2:18: error: 'Aa' takes no type in angle brackets"},
      {"record class {}", "1:8: error: 'class' is taken in the generated code by the keyword 'class'"},
      {"record detail {}", "1:8: error: 'detail' is taken in the generated code by the namespace 'detail'"},
      {"record String {}", "1:8: error: 'String' is the name of a built-in type"},
      {"record NULL_ { Int32 NULL }", "1:22: error: 'NULL', written 'NULL_' in C++, is taken in the generated code by the name of its record itself"},
      {"record assert_ { Int32 a }\nrecord ProbeHolder { assert_ assert }", "2:30: error: 'assert', written 'assert_' in C++, is taken in the generated code by the record 'assert_' that it holds"},
      {"record MessageClass {}", "1:8: error: 'MessageClass' is taken in the generated code by the library's 'korvath::net::MessageClass'"},
      {"record korvath {}", "1:8: error: 'korvath' is taken in the generated code by the namespace 'korvath'"},
      {"record ByteBuffer {}", "1:8: error: 'ByteBuffer' is taken in the generated code by the library's 'korvath::ByteBuffer'"},
      {"record cursor {}", "1:8: error: 'cursor' is taken in the generated code by the parameter 'cursor' of the generated functions"},
      {"record HP {}", "1:8: error: 'HP' is taken in the generated code by a macro, as any header or build may define a name without small letters"},
      {"record EItem {}", "1:8: error: 'EItem' is taken in the generated code by the macros of <errno.h>, 'E' and a capital or a digit"},
      {"record stdin {}", "1:8: error: 'stdin' is taken in the generated code by the macro 'stdin' of the C library's headers"},
      {"record si_info {}", "1:8: error: 'si_info' is taken in the generated code by the members of POSIX's structs in <signal.h>, which may be macros"},
      {"record Empty {}\nrecord Odd { list<Empty> e }", "2:14: error: 'Empty' takes no bytes on the wire, so a list of it would not be bounded by the bytes that arrive"},
      {"record Empty {}\nrecord Odd { Empty e  Empty f }\nrecord Outer { Int8 a  list<Odd> o }", "3:24: error: 'Odd' takes no bytes on the wire, so a list of it would not be bounded by the bytes that arrive"},
      {"record _Tag {}", "1:8: error: '_Tag' is reserved in C++, as is every name that starts with '_' and a capital or holds '__'"},
      {"record Aa {}\nrecord Bb { aa b }", "2:13: error: unknown type 'aa'; did you mean 'Aa'?"},
  });
}

// Tables and tuples share the column types but not all rules. 'Map' gets the hint 'map' in a table
// and no hint in a tuple, where a map may not stand, and the name 'key' is refused in the table Aa
// while the tuple Bb beside it keeps its own 'key'.
TEST(Diagnostics, Tables) {
  // A family stands for one column for each number: a_{1..3} makes a_1, a_2 and a_3, so a later
  // a_2 is declared twice, first at the family's own column. For the same reason map<int, int>
  // a_{1..2} is two maps and not a lone column. The deep alias has its 18th name, which stands
  // inside 17 brackets, at 12 + 2 * 17 = 46; the depth error comes alone, although 'a' is no type
  // and the brackets are never closed.
  expectErrors("tables/a", {
      {"table Aa in res {}", "1:7: error: 'Aa' needs at least one field"},
      {"table Aa in res { int lvl_{01..03} }", "1:28: error: '01' would lose its leading zero in the members' names; write 1, or declare each column by its name"},
      {"tuple Aa { int 1a }", "1:16: error: expected a name, found '1a'"},
      {"table Aa{1..3} in res { Int8 a }", "1:25: error: expected a column type, found 'Int8', a type of the wire; an integer in a table is 'int'"},
      {"table Aa in res { int64 a }", "1:19: error: unknown type 'int64'"},
      {"table Aa in res { Map<int, int> a }", "1:19: error: unknown type 'Map'; did you mean 'map'?"},
      {"tuple Aa { Map<int, int> a }", "1:12: error: unknown type 'Map'"},
      {"table Aa in res { Real a }", "1:19: error: unknown type 'Real'; did you mean 'real'?"},
      {"table Aa in res { map<Int, int> a }", "1:23: error: unknown type 'Int'; did you mean 'int'?"},
      {"tuple Bb { int a }  table Aa in res { optional<bb> a }", "1:48: error: unknown type 'bb'; did you mean 'Bb'?"},
      {"table Aa in res { int key }  tuple Bb { int key }", "1:23: error: 'key' is taken in the generated code by the row's member 'key'"},
      {"table Aa in res { int a_{1..3}  int a_2 }", "1:37: error: field 'a_2' is declared twice; first at tables/a:1:23"},
      {"table Aa in res { int b  int a_{3..1} }", "1:33: error: a range must rise, and hold at most 1000 numbers"},
      {"table errno_ in res/config { int errno }", "1:34: error: 'errno', written 'errno_' in C++, is taken in the generated code by the name of its table itself"},
      {"table key in res { int a }", "1:7: error: 'key' is taken in the generated code by the row's member 'key'"},
      {"tuple FamilyView { int a }", "1:7: error: 'FamilyView' is taken in the generated code by the library's 'korvath::config::FamilyView'"},
      {"table Aa in res { int kAaColumns }", "1:23: error: 'kAaColumns' is taken in the generated code by the array of its columns"},
      {"table Aa in res { TextId a_hw }", "1:26: error: the twin 'a_hw' must be named after its source column, with '_hw' added"},
      {"table Aa in res { optional<int> a }", "1:28: error: expected a tuple, found 'int'"},
      {"table Aa in res { map<int, int> a  int b }", "1:19: error: a map must be the only column of its table"},
      {"table Aa in res { map<int, int> a_{1..2} }", "1:19: error: a map must be the only column of its table"},
      {"table Aa in res { map<real, int> a }", "1:23: error: expected 'int' or 'string', found 'real'"},
      {"tuple Aa { optional<int> a  int b }", "1:33: error: an element after an optional one must be optional too"},
      {"alias Aa = a<a<a<a<a<a<a<a<a<a<a<a<a<a<a<a<a<a<a", "1:46: error: types are nested more than 16 deep"},
      {"alias Aa = list<Aa>", "1:7: error: 'Aa' holds itself: Aa -> Aa"},
  });
}
// clang-format on

// An alias is judged as the type that it stands for, through every alias between, wherever it stands.
// clang-format off
TEST(Diagnostics, AnAliasIsJudgedAsItsType) {
  // The tail after the colon, as in "'MaybeQ' is 'optional<Pp>'", appears only where an alias
  // hides the type, and it gives the end of the chain, not the next alias: MaybeQ names MaybeP,
  // yet is shown as optional<Pp>. Written out as optional<optional<Pp>>, the error has no tail. A
  // fault inside an alias is told where the alias is declared, even if nothing uses it, and not
  // again at its users, as with MaybeX.
  expectErrors("tables/a", {
      {"tuple Pp { int p }\nalias MaybeP = optional<Pp>\ntuple Tt { int a  optional<MaybeP> b }", "3:28: error: an optional<> holds no optional<>: 'MaybeP' is 'optional<Pp>'"},
      {"tuple Pp { int p }\nalias MaybeP = optional<Pp>\nalias MaybeQ = MaybeP\ntable Aa in res { optional<MaybeQ> b }", "4:28: error: an optional<> holds no optional<>: 'MaybeQ' is 'optional<Pp>'"},
      {"tuple Pp { int p }\ntuple Tt { int a  optional<optional<Pp>> b }", "2:28: error: an optional<> holds no optional<>"},
      {"tuple Pp { int p }\nalias Ap = Pp\nalias Bp = Ap\ntuple Tt { optional<int> x  optional<Bp> b }", "4:42: error: an element after an optional one must be optional too"},
      {"alias Aa = int\ntable Bb in res { optional<Aa> a }", "2:28: error: expected a tuple, found the alias 'Aa', which is 'int'"},
      {"alias Aa = list<int>\ntable Bb in res { map<Aa, int> a }", "2:23: error: expected 'int' or 'string', found the alias 'Aa', which is 'list<int>'"},
      {"alias Tid = TextId\ntable Aa in res { Tid a_hw }", "2:23: error: the twin 'a_hw' must be named after its source column, with '_hw' added"},
      {"alias Cells = map<int, int>\ntable Aa in res { Cells a  int b }", "2:19: error: a map must be the only column of its table: 'Cells' is 'map<int, int>'"},
      {"alias Cells = map<int, int>\nalias Lists = list<Cells>", "2:20: error: a map must be the only column of its table: 'Cells' is 'map<int, int>'"},
      {"alias Cells = map<real, int>", "1:19: error: expected 'int' or 'string', found 'real'"},
      {"alias MaybeX = optional<int>\ntuple Tt { int a  MaybeX b }", "1:25: error: expected a tuple, found 'int'"},
  });
  // The accepted side of the same rules: an optional tuple, a map's key, a '_hw' twin after its
  // source and a lone map column, each reached through aliases. The first also shows that a column
  // after an optional one need not be optional; that rule binds the elements of a tuple.
  for (const char* schema : {
           "tuple Pp { int p }\nalias Ap = Pp\nalias Bp = Ap\ntable Aa in res { optional<Bp> a  list<optional<Ap>> b }",
           "alias Id = int\nalias Key = Id\nalias Name = string\ntable Aa in res { map<Key, Name> cells }",
           "alias Tid = TextId\ntable Aa in res { string a  Tid a_hw }",
           "alias Cells = map<int, int>\nalias Chain = Cells\ntable Aa in res { Chain cells }",
       }) {
    EXPECT_THAT(compile({{"tables/a", schema}}).errors, testing::IsEmpty()) << schema;
  }
}
// clang-format on

// A type may nest 16 deep, counted through the aliases that it names, however it is written; the C++ that a deeper
// one gives takes about twice as long to compile for each level more.
TEST(Diagnostics, NestingIsCountedThroughAliases) {
  // Wraps `inner` in `depth` lists: lists(2, "int") gives list<list<int>>, and a depth of 0 would
  // give `inner` back. Each level puts five characters, 'list<', before `inner`, which the columns
  // expected below rely on.
  const auto lists = [](int depth, const std::string& inner) {
    std::string text = inner;
    for (int level = 0; level < depth; ++level) text = "list<" + text + ">";
    return text;
  };
  // Owns its strings, as the schemas are put together at run time. Empty `errors` mean that the
  // schema must compile.
  struct Nesting {
    std::string schema;
    std::vector<std::string> errors;
  };
  // Eighteen characters long, so the column's type starts at 19; a change here moves the columns
  // expected in the cases that use it.
  const std::string column = "table Aa in res { ";
  // The error stands at the alias inside the lists, and the depth is the sum of both. With 16
  // lists around Ne1, that is column 19 + 16 * 5 = 99 and depth 16 + 12 = 28. The limit itself is
  // met from both sides: 8 + 8 = 16 compiles, and 8 + 9 = 17 is refused at 19 + 9 * 5 = 64.
  const std::vector<Nesting> cases = {
      {"alias Ne1 = " + lists(12, "int") + "\n" + column + lists(16, "Ne1") + " a }",
       {"tables/a:2:99: error: types are nested more than 16 deep: 28 here, as 'Ne1' is nested 12 deep"}},
      {"alias Ne1 = " + lists(8, "int") + "\n" + column + lists(8, "Ne1") + " a }", {}},
      {"alias Ne1 = " + lists(8, "int") + "\n" + column + lists(9, "Ne1") + " a }",
       {"tables/a:2:64: error: types are nested more than 16 deep: 17 here, as 'Ne1' is nested 8 deep"}},
      // Told once, where the alias that nests too deep is declared, and not again where it is named.
      {"alias Ne1 = " + lists(9, "int") + "\nalias Ne2 = " + lists(9, "Ne1") + "\n" + column + "Ne2 a  list<Ne2> b }",
       {"tables/a:2:58: error: types are nested more than 16 deep: 18 here, as 'Ne1' is nested 9 deep"}},
      {"alias Ne1 = " + lists(9, "int") + "\ntuple Tt { " + lists(8, "Ne1") + " a }",
       {"tables/a:2:52: error: types are nested more than 16 deep: 17 here, as 'Ne1' is nested 9 deep"}},
  };
  for (const auto& [schema, errors] : cases) {
    // With an empty array the matcher accepts only an empty list, so one check serves both the
    // refused and the accepted schemas.
    EXPECT_THAT(compile({{"tables/a", schema}}).errors, testing::ElementsAreArray(errors)) << schema;
  }
}

// A schema reads as it compiles: its lines end where an editor and a C++ compiler end them, and a character that
// shows nothing, moves the text around it or is no UTF-8 is refused wherever it stands, then read as if it were not
// there, so that nothing follows from it.
// clang-format off
TEST(Diagnostics, ASchemaReadsAsItCompiles) {
  using namespace std::string_view_literals;
  // A lone '\r' ends a line, and '\r\n' ends one line, not two. A byte order mark at the very
  // start is allowed and takes up no column, so Aa after it is still at 1:9; the same mark at the
  // end is refused. Two escape characters in one comment give one error, at the first, and so do
  // the bad bytes C0 AF or ED A0 80 in a row. The suffix sv is needed for the NUL: without it the
  // view would end at the 'a' before it and the case would test nothing.
  expectErrors("messages/a", {
      {"message Aa = 1 {}\n// the next one\rmessage Aa = 2 {}", "3:9: error: 'Aa' is declared twice; first at messages/a:1:9"},
      {"message Aa = 1 {}\r\n\r\nmessage Aa = 2 {}", "3:9: error: 'Aa' is declared twice; first at messages/a:1:9"},
      {"\xEF\xBB\xBFmessage Aa = 1 {}\nmessage Aa = 2 {}", "2:9: error: 'Aa' is declared twice; first at messages/a:1:9"},
      {"message Aa = 1 {}\xEF\xBB\xBF", "1:18: error: U+FEFF shows nothing, so the schema would read otherwise than it compiles; delete it"},
      {"message Aa = 1 { Int8 a\u200Bb }", "1:24: error: U+200B shows nothing, so the schema would read otherwise than it compiles; delete it"},
      {"/// \u202E} Int8 b {\nmessage Aa = 1 {}", "1:5: error: U+202E moves the text around it, so the schema would read otherwise than it compiles; delete it"},
      {"message Aa = 1 {}  // \u2066", "1:23: error: U+2066 moves the text around it, so the schema would read otherwise than it compiles; delete it"},
      {"message Aa = 1 {}  /// \U000E0041", "1:24: error: U+E0041 shows nothing, so the schema would read otherwise than it compiles; delete it"},
      {"message Aa = 1 {}  // \x1B[8m\x1B[8m", "1:23: error: U+001B is a control character, which may hide the text around it; delete it"},
      {"message Aa = 1 {}  /// a\0b"sv, "1:25: error: U+0000 is a control character, which may hide the text around it; delete it"},
      {"message Aa = 1 {}  // \xC0\xAF", "1:23: error: the byte \\xc0 is not UTF-8; save the schema as UTF-8"},
      {"message Aa = 1 { Int8 a\xED\xA0\x80 }", "1:24: error: the byte \\xed is not UTF-8; save the schema as UTF-8"},
  });
  // The error points at the number at fault, not at the range: the '007' of {1,2..007} is at 40,
  // while its brace is at 34. The limit of 1000 is on the sum, so 1..600 and 601..1200 are each
  // allowed alone but are refused together as 1200.
  expectErrors("tables/a", {
      {"table Aa in res { int b  int lvl_{01..03} }", "1:35: error: '01' would lose its leading zero in the members' names; write 1, or declare each column by its name"},
      {"table Aa in res { int b  int lvl_{1,2..007} }", "1:40: error: '007' would lose its leading zero in the members' names; write 7, or declare each column by its name"},
      {"table Aa in res { int b  int a_{1..600,601..1200} }", "1:40: error: a family may hold at most 1000 numbers in all its ranges"},
  });
}

// A type that exists but may not stand where it is written is told what stands there in its place, and a slip is
// told the nearest names that may stand there.
TEST(Diagnostics, ATypeInTheWrongPlaceOrMisspeltIsToldWhatToWrite) {
  // Two letters that changed places count as a near miss, so Int46 leads to Int64 alone, while
  // Int62 is one digit away from both Int32 and Int64 and is offered both. A type of tables gets
  // no guess but an explanation, which depends on the place: 'string' as a field points to
  // 'String', and inside list<> to 'StrList'.
  expectErrors("records/a", {
      {"record MailBrief { Int8 a }\nrecord Bb { list<MailBreif> a }", "2:18: error: unknown type 'MailBreif'; did you mean 'MailBrief'?"},
      {"record ItemInfo { Int8 a }\nrecord Bb { Itemlnfo a }", "2:13: error: unknown type 'Itemlnfo'; did you mean 'ItemInfo'?"},
      {"record Aa { Int46 a }", "1:13: error: unknown type 'Int46'; did you mean 'Int64'?"},
      {"record Aa { Int62 a }", "1:13: error: unknown type 'Int62'; did you mean 'Int32' or 'Int64'?"},
      {"record Aa { Strng a }", "1:13: error: unknown type 'Strng'; did you mean 'String'?"},
      {"record Aa { string a }", "1:13: error: expected a wire type or a record, found 'string', a type of tables; a text on the wire is 'String'"},
      {"record Aa { list<int> a }", "1:18: error: expected a record, found 'int', a type of tables; a list of integers on the wire gives their width: 'Int8List' to 'Int64List', or 'UInt8List' to 'UInt32List'"},
      {"record Aa { list<string> a }", "1:18: error: expected a record, found 'string', a type of tables; a list of texts on the wire is 'StrList'"},
      {"record Aa { real a }", "1:13: error: expected a wire type or a record, found 'real', a type of tables; the wire carries no reals"},
  });
  // The other direction: types of the wire that are written in tables or tuples, each told the
  // table's way to say the same.
  expectErrors("tables/a", {
      {"table Aa in res { String a }", "1:19: error: expected a column type, found 'String', a type of the wire; a text in a table is 'string'"},
      {"table Aa in res { StrList a }", "1:19: error: expected a column type, found 'StrList', a type of the wire; a list of texts in a table is 'list<string>'"},
      {"tuple Aa { UInt16List a }", "1:12: error: expected a column type, found 'UInt16List', a type of the wire; a list of integers in a table is 'list<int>'"},
      {"table Aa in res { strnig a }", "1:19: error: unknown type 'strnig'; did you mean 'string'?"},
  });
}
// clang-format on

// Each search for a near name reads every type, so only the first hundred unknown types of a run are searched.
TEST(Diagnostics, OnlyTheFirstHundredUnknownTypesAreOfferedANearName) {
  std::string fields;
  // One field to a line, after the line that opens the record, so field n stands on line n + 2 at
  // column 1. Each has its own name, so that no error of a field declared twice joins in.
  for (int field = 0; field < 101; ++field) fields += "Int46 f" + std::to_string(field) + "\n";
  const std::vector<std::string> errors = compile({{"records/a", "record Aa {\n" + fields + "}"}}).errors;
  // Stops the test here if the count is wrong, because the next lines index into the vector
  // without a check.
  ASSERT_EQ(errors.size(), 101U);
  EXPECT_EQ(errors[99], "records/a:101:1: error: unknown type 'Int46'; did you mean 'Int64'?");
  EXPECT_EQ(errors[100], "records/a:102:1: error: unknown type 'Int46'");
}

// Of a message and a record of one name, the record stands, so that its users are not blamed.
TEST(Diagnostics, AMessageNamedLikeAHeldRecordIsBlamedAlone) {
  // The record comes last in the list and still counts as the first declaration. If the message
  // stood instead, BagRsp would be told that its list<ItemInfo> names a message, though nothing is
  // wrong with it.
  const Result result = compile({
      {"messages/bag.schema", "message BagRsp = 1 { list<ItemInfo> items }"},
      {"messages/probe.schema", "message ItemInfo = 2 { Int32 a }"},
      {"records/items.schema", "record ItemInfo { Int8 a }"},
  });
  EXPECT_THAT(result.errors, testing::ElementsAre("messages/probe.schema:1:9: error: 'ItemInfo' is declared twice; "
                                                  "first at records/items.schema:1:8"));
}

// A refused character is dropped from its line, and what follows it keeps its column as written.
TEST(Diagnostics, ColumnsCountTheBytesOfWhatWasRefused) {
  // 'message' takes columns 1 to 7 and U+200B takes three bytes, 8 to 10, so after the space Aa is
  // at 12. The second error also shows that the word before the refused character is still read as
  // 'message'.
  EXPECT_THAT(compile({{"messages/a", "message\u200B Aa = 65536 {}"}}).errors,
              testing::ElementsAre(testing::StartsWith("messages/a:1:8: error: U+200B shows nothing"),
                                   "messages/a:1:12: error: opcode 65536 does not fit in 16 bits"));
}

TEST(Diagnostics, ThePathOfAFileIsEscapedInItsErrors) {
  // Contains, and not ElementsAre, since this path also breaks the rule on the characters of a
  // file's name and may give an error for that beside this one.
  EXPECT_THAT(compile({{"messages/a\x1B[2K\u202E", "message Aa = 65536 {}"}}).errors,
              testing::Contains("messages/a\\u001b[2K\\u202e:1:9: error: opcode 65536 does not fit in 16 bits"));
}

TEST(Diagnostics, OneRunReportsEveryErrorAndNoFollowUps) {
  const Result result = compile({
      {"records/a", "record Aa { Int8 a\nrecord Bb { Nope b }"},
      {"messages/b", "message Cc = 1 { Aa a  Nada c }"},
  });
  EXPECT_THAT(result.errors, testing::ElementsAre("records/a:2:1: error: expected a field or '}', found 'record'",
                                                  "records/a:2:13: error: unknown type 'Nope'",
                                                  "messages/b:1:24: error: unknown type 'Nada'"));
  // One error in any file holds back the output of the whole run.
  EXPECT_TRUE(result.files.empty());
}

TEST(Diagnostics, TableFilesMayNotNeedEachOther) {
  // No type holds itself here, as Aa is only an int: the loop is between the files. tables/a needs
  // tables/b through an alias alone, which counts as much as a tuple's element does.
  const Result result = compile({
      {"tables/a", "tuple Aa { int a }  alias Bs = list<Bb>"},
      {"tables/b", "tuple Bb { Aa a }"},
  });
  // Checks only where the error stands and the files that it names; the next test pins the full
  // text.
  EXPECT_THAT(result.errors,
              testing::Contains(testing::StartsWith("tables/a:1:1: error: this file and tables/b need")));
}

// Each file of a loop is told, with the one of the loop that uses it; the file that the loop only uses is not.
TEST(Diagnostics, EveryTableFileOfALoopIsTold) {
  // Here a uses b, b uses c, and c uses a, each through a different tuple, so again no tuple holds
  // itself. tables/d is used by b but uses nothing, which keeps it out of the loop and without an
  // error.
  const Result result = compile({
      {"tables/a", "tuple Aa { Bb b }"},
      {"tables/b", "tuple Bb { int b }  tuple Bc { Cc c }  tuple Bd { Dd d }"},
      {"tables/c", "tuple Cc { int c }  tuple Ca { Aa a }"},
      {"tables/d", "tuple Dd { int d }"},
  });
  const char* const need = " need each other's tuples; move those to a third file";
  // Each line names the file that uses the one told: c uses a through Ca, a uses b through Aa, and
  // b uses c through Bc.
  EXPECT_THAT(result.errors, testing::ElementsAre("tables/a:1:1: error: this file and tables/c" + std::string{need},
                                                  "tables/b:1:1: error: this file and tables/a" + std::string{need},
                                                  "tables/c:1:1: error: this file and tables/b" + std::string{need}));
}

// Each pair is told once, at its later file, naming the earlier one.
TEST(Diagnostics, TwoFilesThatWouldGiveOneGeneratedFileAreRefused) {
  // The generated name drops each '_' and makes the letter after it a capital, so probe1 and
  // probe_1 both give Probe1, and probe_ gives Probe. ab_c and a_bc give AbC and ABc, which differ
  // only in case and would overwrite each other on some file systems. The declarations inside each
  // pair have different names, and the messages different opcodes, so that the clash of files is
  // the only error.
  const std::pair<std::vector<Source>, const char*> cases[] = {
      {{{"messages/probe1.schema", "message One = 1 {}"}, {"messages/probe_1.schema", "message Other = 2 {}"}},
       "messages/probe_1.schema:1:1: error: this file and messages/probe1.schema would both be generated as "
       "korvath/net/Proto/ProtoJit/Probe1.h; rename one"},
      {{{"tables/probe.schema", "tuple One { int a }"}, {"tables/probe_.schema", "tuple Other { int a }"}},
       "tables/probe_.schema:1:1: error: this file and tables/probe.schema would both be generated as "
       "korvath/config/rows/Probe.h; rename one"},
      {{{"records/ab_c.schema", "record One {}"}, {"records/a_bc.schema", "record Other {}"}},
       "records/a_bc.schema:1:1: error: this file would be generated as korvath/net/Proto/ProtoStructJit/ABc.cpp, and "
       "records/ab_c.schema as korvath/net/Proto/ProtoStructJit/AbC.cpp, which are one file where case is ignored; "
       "rename one"},
      // The array of a file's messages is a name of the generated code too.
      {{{"messages/mail.schema", "message One = 1 {}"}, {"records/a.schema", "record kMailMessages {}"}},
       "records/a.schema:1:8: error: 'kMailMessages' is taken in the generated code by the array of the messages of "
       "messages/mail.schema"},
  };
  for (const auto& [sources, error] : cases) EXPECT_THAT(compile(sources).errors, testing::ElementsAre(error));
}

// The build compiles only the files directly in these three folders, and tables read their data files by name.
TEST(Diagnostics, NothingIsLeftOutOrReadTwiceWithoutAWord) {
  // Only the folder directly above the file counts: 'messages/sub' is refused for 'sub', and
  // 'messages.old' is not taken for 'messages'. A misplaced file gets one error at 1:1, however
  // much it declares. A table's data file is its folder, its name and '.json', and the whole path
  // is compared without case, so res/Config and res/config clash too.
  const std::pair<Source, const char*> cases[] = {
      {{"schema/messages.old/mail.schema", "message Aa = 1 {}\nmessage Bb = 2 {}"},
       "schema/messages.old/mail.schema:1:1: error: this file lies in 'messages.old', but a schema file must lie "
       "directly in 'messages', 'records' or 'tables', by what it declares"},
      {{"schema/messages/sub/mail.schema", "message Aa = 1 {}"},
       "schema/messages/sub/mail.schema:1:1: error: this file lies in 'sub', but a schema file must lie directly in "
       "'messages', 'records' or 'tables', by what it declares"},
      {{"schema/items.schema", "record Aa {}"},
       "schema/items.schema:1:1: error: this file lies in 'schema', but a schema file must lie directly in 'messages', "
       "'records' or 'tables', by what it declares"},
      {{"tables/a", "table ProbeCfg in res/config { int a }\ntable probecfg in res/config { int a }"},
       "tables/a:2:7: error: 'probecfg' reads res/config/probecfg.json, and 'ProbeCfg' at tables/a:1:7 reads "
       "res/config/ProbeCfg.json, which are one file where case is ignored; rename one"},
      {{"tables/a", "table ProbeCfg in res/Config { int a }\ntable PROBECfg in res/config { int a }"},
       "tables/a:2:7: error: 'PROBECfg' reads res/config/PROBECfg.json, and 'ProbeCfg' at tables/a:1:7 reads "
       "res/Config/ProbeCfg.json, which are one file where case is ignored; rename one"},
  };
  for (const auto& [source, error] : cases) EXPECT_THAT(compile({source}).errors, testing::ElementsAre(error));
}

// Records that hold each other many times over are judged once each: here 2^30 paths lead to the bottom of the chain.
// Past 65,536 fields held in place, g++ cannot build the structs in reasonable memory.
TEST(Diagnostics, RecordsThatHoldEachOtherTwiceOverAreJudgedOnceAndBounded) {
  // `links` records above `bottom`, each holding the one below twice.
  const auto chain = [](int links, const std::string& bottom) {
    std::string text = "record Rec0 { " + bottom + " }\n";
    for (int link = 1; link <= links; ++link) {
      const std::string below = "Rec" + std::to_string(link - 1);
      // Two fields of the same record double the count at each link. With f fields below, a record
      // holds 2 * f + 2, its own two included: from an empty bottom that is 0, 2, 6, 14 and so on,
      // or 2^(n+1) - 2 for Rec<n>, which makes 65,534 for Rec15 and 131,070 for Rec16.
      text += "record Rec" + std::to_string(link) + " { " + below + " a  " + below + " b }\n";
    }
    return text;
  };
  // Rec15 holds 65,534 fields in place; Rec16, twice as many and two more, is told of alone.
  const std::string tooMany =
      "records/a:17:8: error: 'Rec16' holds more than 65536 fields, counting those of the records in it, which "
      "compilers cannot build in reasonable memory; hold some of them in a list<>";
  // Rec17 to Rec29 and Top are over the limit as well, but only because of Rec16, so they are not
  // told. The Int8 in Top gives it a byte on the wire, which makes the list of it in Holder
  // acceptable.
  EXPECT_THAT(
      compile({{"records/a", chain(29, "") + "record Top { Rec29 a  Int8 b }\nrecord Holder { list<Top> l }"}}).errors,
      testing::ElementsAre(tooMany));
  EXPECT_THAT(compile({{"records/a", chain(29, "") + "record Holder { list<Rec29> l }"}}).errors,
              testing::ElementsAre(tooMany,
                                   "records/a:31:17: error: 'Rec29' takes no bytes on the wire, so a list of "
                                   "it would not be bounded by the bytes that arrive"));
  // Rec15 is just within the limit, so only the error on the list is left. A record may hold
  // thousands of fields and still take no bytes.
  EXPECT_THAT(compile({{"records/a", chain(15, "") + "record Holder { list<Rec15> l }"}}).errors,
              testing::ElementsAre("records/a:17:17: error: 'Rec15' takes no bytes on the wire, so a list of it would "
                                   "not be bounded by the bytes that arrive"));
  // With a number at the bottom, Rec14 holds 49,150 fields, and a message that holds it twice too many.
  EXPECT_THAT(
      compile({{"records/a", chain(14, "Int64 a")}, {"messages/b", "message Top = 40001 { Rec14 a  Int8 b }"}}).errors,
      testing::IsEmpty());
  // The limit binds messages as it does records. From one Int64 at the bottom the counts run 1, 4,
  // 10 and on to 49,150 for Rec14. The message above adds two fields of its own for 49,152 and
  // passes; this one holds 2 * 49,150 + 2 = 98,302 and is told at its own name, as no record under
  // it is too large.
  EXPECT_THAT(
      compile({{"records/a", chain(14, "Int64 a")}, {"messages/b", "message Top = 40001 { Rec14 a  Rec14 b }"}}).errors,
      testing::ElementsAre("messages/b:1:9: error: 'Top' holds more than 65536 fields, counting those of the records "
                           "in it, which compilers cannot build in reasonable memory; hold some of them in a list<>"));
}

}  // namespace
}  // namespace schemac
