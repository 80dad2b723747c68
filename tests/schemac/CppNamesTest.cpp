#include <gmock/gmock.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "schemac/Catalogue.h"
#include "schemac/Compiler.h"
#include "schemac/CppNames.h"
#include "schemac/Parser.h"

// The names that the schema compiler sets apart, against what this build's compiler and the library really define.

namespace schemac {
namespace {

std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in{path};
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The preprocessor's lists of what it defines once every standard header and POSIX's are in, with the flags of this
// build and with GNU's extensions, as a game may build. A macro that takes arguments is expanded only before a '(',
// which the generated code writes after no member, and after no other name of a schema but a family's, which holds a
// capital 'N'.
TEST(CppNames, EveryMacroOfTheStandardAndPosixHeadersIsSetApart) {
  const std::regex define{R"(#define ([A-Za-z_]\w*)(\(?).*)"};
  std::size_t macros = 0;
  std::vector<std::string> lines = linesOf(KORVATH_MACROS);
  for (std::string& line : linesOf(KORVATH_GNU_MACROS)) lines.push_back(std::move(line));
  for (const std::string& line : lines) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, define)) << line;
    const std::string name = match[1];
    if (isReservedForCompilers(name)) continue;
    ++macros;
    const bool takesArguments = match[2].length() != 0;
    if (!takesArguments || name.find('N') != std::string::npos) {
      EXPECT_THAT(meetsInCpp(name), testing::Not(testing::IsEmpty())) << line;
    }
    EXPECT_THAT(meetsInCpp(memberName(name)), testing::IsEmpty()) << line;
  }
  EXPECT_GT(macros, 100U);
}

// Schemas that take every path of the emitters, so that their output holds every name that the emitters write.
const std::vector<Source> kEveryPath = {
    {"records/walk.schema",
     "record Fixed { Int8 a  UInt16 b }\nrecord Named { String s  Int32 n }\nrecord Empty {}\n"
     "record Holder { Fixed f  list<Named> l  list<Fixed> m  StrList t  Empty e }"},
    {"messages/walk.schema",
     "message WalkReq = 1 { list<Holder> a  Holder h  String s  Int32List i }\n"
     "message WalkRsp = 2 {}"},
    {"tables/walk.schema",
     "tuple Pair { int id  int count }\ntuple Prize { Pair pair  Value v  optional<int> mark }\n"
     "alias Bundle = list<Pair>\n"
     "table WalkCfg in res/walk { int a  Bundle reward_{1..2}  number n  string name  TextId name_hw  real r\n"
     "  optional<Prize> p  list<string> l }\n"
     "single table OneCfg in res/walk { int a  Value v }\ntable MapCfg in res/walk { map<int, Pair> entries }"},
};

/// What an emitted file names, with the scope that each name is looked up in.
struct Named {
  std::string name;
  std::string file;
  const Declaration* scope;        ///< the struct whose scope it stands in, or null for a namespace
  bool qualifies;                  ///< whether a '::' follows it, so that it is looked up as a namespace or a type
  bool declaresFriendOrParameter;  ///< a friend function or a parameter that a declaration in a struct names
};

/// The names that a file writes without a qualifier before them, out of its comments, strings, attributes and
/// preprocessor lines. A struct's scope is its body, and that of a definition of one of its members from the name of
/// its struct to its end.
std::vector<Named> namesIn(const CppFile& file, const std::map<std::string, const Declaration*>& declarations) {
  std::string text = std::regex_replace(file.text(), std::regex{R"(//[^\n]*|"[^"\n]*"|\[\[\w+\]\]|#[^\n]*)"}, " ");
  const std::regex token{R"([A-Za-z_]\w*|::|[{};(),&=<>.])"};
  std::vector<std::string> tokens;
  for (auto at = std::sregex_iterator{text.begin(), text.end(), token}; at != std::sregex_iterator{}; ++at) {
    tokens.push_back(at->str());
  }
  std::vector<Named> names;
  std::vector<const Declaration*> braces;  // the struct that each open brace is in
  const Declaration* member = nullptr;     // a member's definition outside its struct
  std::size_t memberDepth = 0;
  bool inFriend = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& word = tokens[i];
    const std::string previous = i == 0 ? "" : tokens[i - 1];
    const std::string next = i + 1 == tokens.size() ? "" : tokens[i + 1];
    const Declaration* scope = member != nullptr ? member : braces.empty() ? nullptr : braces.back();
    if (word == "{") {
      const bool opensStruct = i >= 2 && tokens[i - 2] == "struct";
      braces.push_back(opensStruct ? declarations.at(previous) : scope);
    } else if (word == "}") {
      braces.pop_back();
      if (member != nullptr && braces.size() == memberDepth) member = nullptr;
    } else if (word == ";") {
      inFriend = false;
      if (member != nullptr && braces.size() == memberDepth) member = nullptr;
    } else if (word == "friend") {
      inFriend = true;
    }
    if (!std::isalpha(static_cast<unsigned char>(word[0])) && word[0] != '_') continue;
    if (previous == "::" || previous == ".") continue;
    const auto declared = declarations.find(word);
    if (declared != declarations.end()) {
      if (next == "::" && braces.size() <= 1 && member == nullptr && i + 3 < tokens.size() &&
          (tokens[i + 3] == "(" || tokens[i + 3] == "=")) {
        member = declared->second;
        memberDepth = braces.size();
      }
      continue;
    }
    const bool parameter = previous == "&" && (next == "," || next == ")");
    const bool inStructBody = !braces.empty() && braces.back() != nullptr && member == nullptr;
    const bool friendFunction = inFriend && next == "(";
    names.push_back({word, file.path(), scope, next == "::", inStructBody && (friendFunction || parameter)});
  }
  return names;
}

/// The names of the fields of the schemas, as the generated code writes them, and their declarations by name.
std::set<std::string> namesOfTheSchemas(const Catalogue& catalogue,
                                        std::map<std::string, const Declaration*>& declared) {
  std::set<std::string> names;
  for (const Declaration* declaration : catalogue.all()) {
    declared.emplace(declaration->name, declaration);
    for (const Field& field : declaration->fields) {
      for (const std::string& name : field.name.names()) names.insert(memberName(name));
      if (field.name.isFamily()) names.insert(memberName(field.name.familyName()));
    }
  }
  return names;
}

// Each name that the emitters write, found in what they write, is judged where it stands: in a namespace, the checks
// refuse a type of its name, and in a struct also a field of it, unless it is one that no name of a schema can meet.
TEST(CppNames, EveryNameThatTheGeneratedCodeWritesIsJudgedWhereItStands) {
  const Result result = compile(kEveryPath);
  ASSERT_THAT(result.errors, testing::IsEmpty());
  Diagnostics diagnostics;
  std::vector<SchemaFile> files;
  for (const Source& source : kEveryPath) files.push_back(parse(source.path, source.text, diagnostics));
  const Catalogue catalogue{std::move(files)};
  std::map<std::string, const Declaration*> declared;
  const std::set<std::string> fields = namesOfTheSchemas(catalogue, declared);
  const std::set<std::string> harmless{meetingNothing().begin(), meetingNothing().end()};
  std::set<std::string> judged;
  for (const CppFile& file : result.files) {
    const Kind kind = file.path().starts_with("korvath/config") ? Kind::Tuple : Kind::Record;
    for (const Named& named : namesIn(file, declared)) {
      const std::string& name = named.name;
      if (!meetsInCpp(name).empty() && meetsInCpp(name).starts_with("the keyword")) continue;
      if (fields.contains(name) || harmless.contains(name)) continue;
      judged.insert(name);
      // The arrays that the generated code declares in the namespaces of the types, a type may not be named like.
      if (std::regex_match(name, std::regex{"k\\w+(Messages|Columns)"})) {
        std::vector<Source> sources = kEveryPath;
        sources.push_back({(kind == Kind::Record ? "records/" : "tables/") + std::string{"probe.schema"},
                           (kind == Kind::Record ? "record " + name + " { Int8 a }" : "tuple " + name + " { int a }")});
        EXPECT_THAT(compile(sources).errors, testing::Contains(testing::HasSubstr("is taken in the generated code by "
                                                                                  "the array of the")))
            << name;
        continue;
      }
      const std::string where = name + " in " + named.file + (named.scope ? " in " + named.scope->name : "");
      // What a struct names, a type that it holds would hide too, so the type's name is judged as well.
      EXPECT_THAT(meetsInLibrary(name, named.scope ? named.scope->kind : kind), testing::Not(testing::IsEmpty()))
          << where;
      if (named.scope != nullptr && !named.qualifies && !named.declaresFriendOrParameter) {
        EXPECT_THAT(StructNames{*named.scope}.meets(name), testing::Not(testing::IsEmpty())) << where;
      }
    }
  }
  EXPECT_GT(judged.size(), 20U);
}

// The keywords of C++20 and its alternative tokens, as its standard lists them, with the one that GNU C++ adds.
TEST(CppNames, EveryKeywordIsSetApart) {
  const char* const keywords =
      "alignas alignof asm auto bool break case catch char char8_t char16_t char32_t class concept const consteval "
      "constexpr constinit const_cast continue co_await co_return co_yield decltype default delete do double "
      "dynamic_cast else enum explicit export extern false float for friend goto if inline int long mutable "
      "namespace new noexcept nullptr operator private protected public register reinterpret_cast requires return "
      "short signed sizeof static static_assert static_cast struct switch template this thread_local throw true try "
      "typedef typeid typename union unsigned using virtual void volatile wchar_t while "
      "and and_eq bitand bitor compl not not_eq or or_eq xor xor_eq "
      "typeof";
  std::istringstream words{keywords};
  for (std::string word; words >> word;) {
    EXPECT_EQ(meetsInCpp(word), "the keyword '" + word + "'");
    EXPECT_EQ(memberName(word), word + "_");
  }
}

// What g++'s -Wshadow and clang's limits would refuse, with warnings as errors, and what the escape hides.
TEST(CppNames, WhatTheProjectsFlagsWouldRefuseIsRefusedAtItsLine) {
  std::string longTuple = "tuple Long {";
  for (int element = 1; element <= 257; ++element) longTuple += "\n  int a" + std::to_string(element);
  const std::pair<Source, const char*> cases[] = {
      {{"records/a", "record bytebuffer { Int32 a }"},
       "records/a:1:8: error: 'bytebuffer' is taken in the generated code by the parameter 'bytebuffer' of the "
       "generated functions"},
      {{"tables/a", "alias module = list<int>"},
       "tables/a:1:7: error: an alias's name starts with a capital, since g++'s -Wshadow warns of a local or "
       "parameter of its name; start it with a capital"},
      {{"tables/a", "alias rowType = int"},
       "tables/a:1:7: error: an alias's name starts with a capital, since g++'s -Wshadow warns of a local or "
       "parameter of its name; write 'RowType'"},
      {{"tables/a", longTuple + " }"},
       "tables/a:258:7: error: a tuple holds at most 256 elements, as clang folds over them in one expression"},
      {{"messages/a", "message Aa = 1 { Int32 class_  Int32 class }"},
       "messages/a:1:38: error: field 'class', written 'class_' in C++, is declared twice; first at messages/a:1:24"},
  };
  for (const auto& [source, error] : cases) EXPECT_THAT(compile({source}).errors, testing::ElementsAre(error));
  longTuple.erase(longTuple.rfind('\n'));
  EXPECT_THAT(compile({{"tables/a", longTuple + " }"}}).errors, testing::IsEmpty());
}

// clang's list of every declaration that the headers of core, net and config make, by qualified name.
TEST(CppNames, WhatTheLibraryDeclaresBesideTheGeneratedCodeIsRefusedAsAName) {
  if (std::string{KORVATH_LIBRARY_NAMES}.empty()) GTEST_SKIP() << "only clang lists what the headers declare";
  const std::regex declared{R"(korvath(?:::(net|config))?::(\w+))"};
  std::size_t names = 0;
  for (const std::string& line : linesOf(KORVATH_LIBRARY_NAMES)) {
    std::smatch match;
    if (!std::regex_match(line, match, declared)) continue;
    ++names;
    const std::string space = match[1];
    const std::string name = match[2];
    // What `korvath` declares, both namespaces of the generated code see.
    if (space != "config") {
      EXPECT_THAT(compile({{"records/a", "record " + name + " {}"}}).errors,
                  testing::Contains(testing::StartsWith("records/a:1:8: error: '" + name + "' is taken")))
          << line;
    }
    if (space != "net") {
      EXPECT_THAT(compile({{"tables/a", "tuple " + name + " { int a }"}}).errors,
                  testing::Contains(testing::StartsWith("tables/a:1:7: error: '" + name + "' is taken")))
          << line;
    }
  }
  EXPECT_GT(names, 20U);
}

}  // namespace
}  // namespace schemac
