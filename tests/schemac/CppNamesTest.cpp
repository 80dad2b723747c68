#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "schemac/Compiler.h"
#include "schemac/CppNames.h"

// The names that the schema compiler sets apart, against what this build's compiler and the library really define.

namespace schemac {
namespace {

std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in{path};
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The preprocessor's list of what it defines once every standard header is in, with the flags of this build. A
// macro that takes arguments is expanded only before a '(', which the generated code writes after no member, and
// after no other name of a schema but a family's, which holds a capital 'N'.
TEST(CppNames, EveryMacroOfTheStandardHeadersIsSetApart) {
  const std::regex define{R"(#define ([A-Za-z_]\w*)(\(?).*)"};
  std::size_t macros = 0;
  for (const std::string& line : linesOf(KORVATH_MACROS)) {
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
