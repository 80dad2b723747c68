#include "CppNames.h"

#include <cctype>
#include <filesystem>
#include <set>

#include "Diagnostics.h"

namespace schemac {
namespace {

const std::string kNetFolder = "korvath/net/Proto/";
const std::string kConfigFolder = "korvath/config/";

/// The words of a list, between blanks.
std::set<std::string_view> wordsOf(std::string_view list) {
  std::set<std::string_view> words;
  for (std::size_t end = 0, start; (start = list.find_first_not_of(' ', end)) != std::string_view::npos;) {
    end = list.find(' ', start);
    words.insert(list.substr(start, end - start));
  }
  return words;
}

/// The keywords and alternative tokens of C++20, and `typeof`, which GNU C++ takes besides.
const std::set<std::string_view> kKeywords = wordsOf(
    " alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class"
    " co_await co_return co_yield compl concept const const_cast consteval constexpr constinit continue decltype"
    " default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline"
    " int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public"
    " register reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch"
    " template this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile"
    " wchar_t while xor xor_eq typeof ");

// Which names may be macros. Headers and builds spell their macros in capitals, so a name without small letters is
// taken for one, whoever defines it: the C library (`EOF`, `PATH_MAX`), the compiler, or the build (`NDEBUG`,
// `ANDROID`). Macros with small letters are few: those below, of C, POSIX, Linux and the compilers. Only a macro that
// takes no arguments can meet a member: one that takes some, such as glibc's `major` or `htobe16`, is expanded only
// before a '(', which the generated code writes after no member's name, and after no other name of a schema but a
// family's, which holds a capital 'N'. The escape relies on no macro's name ending in '_'. The schema compiler's tests
// check all of this against what each compiler defines once every standard header is included.

/// The macros with small letters that the C standard's headers define; POSIX's <stdio.h> beside them; and what
/// Linux's own headers, which <signal.h> takes in, define so on 64-bit ARM.
const std::set<std::string_view> kSmallMacros = wordsOf(
    " assert errno math_errhandling offsetof setjmp stderr stdin stdout va_arg va_copy va_end va_start"
    " L_tmpnam L_ctermid L_cuserid P_tmpdir sigcontext_struct ");

/// What g++ and clang define outside strict ISO C++, as CMake asks for by default.
const std::set<std::string_view> kPredefined = wordsOf(" linux unix i386 ");

bool isSmall(char letter) { return letter >= 'a' && letter <= 'z'; }
bool isCapital(char letter) { return letter >= 'A' && letter <= 'Z'; }
bool isCapitalOrDigit(char letter) { return isCapital(letter) || (letter >= '0' && letter <= '9'); }
bool isSmallOrX(char letter) { return isSmall(letter) || letter == 'X'; }
bool isAnything(char) { return true; }

/// A family of macros: the names that start with `prefix` and then a letter that `next` takes.
struct Family {
  std::string_view prefix;
  bool (*next)(char letter);
  std::string_view what;
};

/// The families that the C standard keeps for the macros of its headers, so that a library may add to them, with
/// small letters in them; POSIX's and Linux's, whose names C libraries define; and the prefixes of the members of
/// POSIX's structs in <signal.h> and <sched.h>, which C libraries define as macros of members in unions
/// (`si_pid`, `sa_handler`, `sched_priority`).
constexpr Family kFamilies[] = {
    {"E", isCapitalOrDigit, "the macros of <errno.h>, 'E' and a capital or a digit"},
    {"PRI", isSmallOrX, "the macros of <inttypes.h>, 'PRI' and a small letter or 'X'"},
    {"SCN", isSmallOrX, "the macros of <inttypes.h>, 'SCN' and a small letter or 'X'"},
    {"FE_", isCapital, "the macros of <fenv.h>, 'FE_' and a capital"},
    {"FP_", isCapital, "the macros of <math.h>, 'FP_' and a capital"},
    {"FLT_", isCapital, "the macros of <float.h>, 'FLT_' and a capital"},
    {"DBL_", isCapital, "the macros of <float.h>, 'DBL_' and a capital"},
    {"LDBL_", isCapital, "the macros of <float.h>, 'LDBL_' and a capital"},
    {"LC_", isCapital, "the macros of <locale.h>, 'LC_' and a capital"},
    {"SIG", isCapital, "the macros of <signal.h>, 'SIG' and a capital"},
    {"SIG_", isCapital, "the macros of <signal.h>, 'SIG_' and a capital"},
    {"ATOMIC_", isCapital, "the macros of <stdatomic.h>, 'ATOMIC_' and a capital"},
    {"TIME_", isCapital, "the macros of <time.h>, 'TIME_' and a capital"},
    {"M_", isCapitalOrDigit, "the constants of POSIX's <math.h>, 'M_' and a capital or a digit"},
    {"SYS_", isAnything, "Linux's system calls, 'SYS_' and a name"},
    {"sa_", isAnything, "the members of POSIX's structs in <signal.h>, which may be macros"},
    {"si_", isAnything, "the members of POSIX's structs in <signal.h>, which may be macros"},
    {"sigev_", isAnything, "the members of POSIX's structs in <signal.h>, which may be macros"},
    {"sival_", isAnything, "the members of POSIX's structs in <signal.h>, which may be macros"},
    {"ss_", isAnything, "the members of POSIX's structs in <signal.h>, which may be macros"},
    {"uc_", isAnything, "the members of POSIX's structs in <signal.h>, which may be macros"},
    {"sched_", isAnything, "the members of POSIX's structs in <sched.h>, which may be macros"},
};

std::string macroThatItMayBe(std::string_view name) {
  if (name.empty() || name.back() == '_') return "";
  if (name.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos) {
    return "a macro, as any header or build may define a name without small letters";
  }
  if (kSmallMacros.contains(name)) return "the macro " + quote(name) + " of the C library's headers";
  if (kPredefined.contains(name)) return "the macro " + quote(name) + " that g++ and clang define";
  for (const Family& family : kFamilies) {
    if (name.size() > family.prefix.size() && name.starts_with(family.prefix) &&
        family.next(name[family.prefix.size()])) {
      return std::string{family.what};
    }
  }
  if ((name.starts_with("INT") || name.starts_with("UINT")) &&
      (name.ends_with("_MAX") || name.ends_with("_MIN") || name.ends_with("_C") || name.ends_with("_WIDTH"))) {
    return "the macros of <stdint.h>, 'INT' or 'UINT' and then '_MAX', '_MIN', '_C' or '_WIDTH'";
  }
  return "";
}

// What the library declares where the generated code stands: in `korvath`, which both namespaces below see, in
// `korvath::net`, where records and messages stand, and in `korvath::config`, where tables, tuples and aliases do.
// Those of their `detail` namespaces meet nothing, since the generated code names them as `detail::`. The schema
// compiler's tests compare these with what clang finds in the library's headers.
const std::set<std::string_view> kNamespaces = wordsOf(" korvath net config text rules detail std ");
const std::set<std::string_view> kInKorvath = wordsOf(" ByteBuffer Number WireError WireNumber ");
const std::set<std::string_view> kInNet = wordsOf(" Message MessageClass ProtoFactory ");
const std::set<std::string_view> kInConfig = wordsOf(
    " AnyTable Family FamilyMember FamilyView FileReader Module Number Table TableError Tables TextId Value"
    " directory kLargestTableFile ");
/// The functions that the generated code declares beside its types.
const std::set<std::string_view> kFunctionsInNet =
    wordsOf(" encodeFixed decodeFixed forEachField forEachRecord forEachMessage ");
const std::set<std::string_view> kFunctionsInConfig = wordsOf(" readCell toValue ");
/// The members of the generated structs, which may not be named like their struct, nor their fields like them.
const std::set<std::string_view> kMembersInNet = wordsOf(" encode decode opcode wireSize ");
const std::set<std::string_view> kMembersInConfig = wordsOf(" key kModule ");
/// What the bodies of the generated records and messages call, and the library's types that the generated structs
/// name beside their fields.
const std::set<std::string_view> kCalledInNet = wordsOf(" readRecords writeRecords encodeFixed decodeFixed ");
const std::set<std::string_view> kTypesInRows = wordsOf(" Number TextId Value ");
const std::set<std::string_view> kTypesInTables = wordsOf(" Family Module ");
/// The parameters of the generated functions that stand before a type's name, which they would hide.
const std::set<std::string_view> kParametersInNet = wordsOf(" cursor visit Visit ");
const std::set<std::string_view> kParametersInConfig = wordsOf(" json ");

}  // namespace

std::string featureName(const std::string& schemaPath) {
  std::string name;
  bool startsWord = true;
  for (const char letter : std::filesystem::path{schemaPath}.stem().string()) {
    const auto capital = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (letter != '_') name += startsWord ? capital : letter;
    startsWord = letter == '_';
  }
  return name;
}

std::string messageHeader(const std::string& schemaPath) {
  return kNetFolder + "ProtoJit/" + featureName(schemaPath) + ".h";
}
std::string messageSource(const std::string& schemaPath) {
  return kNetFolder + "ProtoJit/" + featureName(schemaPath) + ".cpp";
}
std::string recordSource(const std::string& schemaPath) {
  return kNetFolder + "ProtoStructJit/" + featureName(schemaPath) + ".cpp";
}
std::string rowHeader(const std::string& schemaPath) {
  return kConfigFolder + "rows/" + featureName(schemaPath) + ".h";
}
std::string rowSource(const std::string& schemaPath) {
  return kConfigFolder + "rows/" + featureName(schemaPath) + ".cpp";
}

std::vector<std::string> generatedFiles(const SchemaFile& file) {
  if (file.declarations.empty()) return {};
  switch (file.declarations.front().kind) {
    case Kind::Message:
      return {messageHeader(file.path), messageSource(file.path)};
    case Kind::Record:
      return {recordSource(file.path)};
    default:
      return {rowHeader(file.path), rowSource(file.path)};
  }
}

std::string messageArray(const std::string& schemaPath) { return "k" + featureName(schemaPath) + "Messages"; }
std::string columnArray(const Declaration& table) { return "k" + table.name + "Columns"; }

std::string memberName(const std::string& name) { return meetsInCpp(name).empty() ? name : name + "_"; }

std::string meetsInCpp(std::string_view name) {
  if (kKeywords.contains(name)) return "the keyword " + quote(name);
  return macroThatItMayBe(name);
}

bool isReservedForCompilers(std::string_view name) {
  return (name.size() > 1 && name[0] == '_' && isCapital(name[1])) || name.find("__") != std::string_view::npos;
}

std::string meetsInLibrary(const std::string& name, Kind kind) {
  const bool wire = travels(kind);
  if (kNamespaces.contains(name)) return "the namespace " + quote(name);
  if (kInKorvath.contains(name)) return "the library's " + quote("korvath::" + name);
  if (wire && kInNet.contains(name)) return "the library's " + quote("korvath::net::" + name);
  if (!wire && kInConfig.contains(name)) return "the library's " + quote("korvath::config::" + name);
  if (wire ? kFunctionsInNet.contains(name) : kFunctionsInConfig.contains(name)) {
    return "the generated code's " + quote(name);
  }
  if (wire ? kMembersInNet.contains(name) : kMembersInConfig.contains(name)) {
    return (wire ? "the generated member " : "the row's member ") + quote(name);
  }
  if (wire ? kParametersInNet.contains(name) : kParametersInConfig.contains(name)) {
    return "the parameter " + quote(name) + " of the generated functions";
  }
  return "";
}

std::string meetsInStruct(const std::string& name, const Declaration& holder) {
  const bool wire = travels(holder.kind);
  const bool table = holder.kind == Kind::Table;
  if (wire ? kMembersInNet.contains(name) : table && kMembersInConfig.contains(name)) {
    return (wire ? "the generated member " : "the row's member ") + quote(name);
  }
  if (wire && kCalledInNet.contains(name)) return "the generated code's " + quote(name);
  if (wire && name == "bytebuffer") return "the parameter 'bytebuffer' of its functions";
  if (wire ? name == "ByteBuffer" : kTypesInRows.contains(name) || (table && kTypesInTables.contains(name))) {
    return "the library's " + quote(name);
  }
  if (table && name == columnArray(holder)) return "the array of its columns";
  return "";
}

}  // namespace schemac
