#include "CppNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "Builtins.h"
#include "CppFile.h"
#include "Diagnostics.h"

namespace schemac {
namespace {

const std::string kNetFolder = cpp::kKorvath + "/" + cpp::kNet + "/Proto/";
const std::string kConfigFolder = cpp::kKorvath + "/" + cpp::kConfig + "/";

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

/// The macros with small letters that the C standard's headers define; POSIX's <stdio.h> and <libgen.h> beside them;
/// and what Linux's own headers, which <signal.h> takes in, define so on 64-bit ARM.
const std::set<std::string_view> kSmallMacros = wordsOf(
    " assert errno math_errhandling offsetof setjmp stderr stdin stdout va_arg va_copy va_end va_start"
    " L_tmpnam L_ctermid L_cuserid P_tmpdir basename sigcontext_struct ");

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
/// POSIX's structs, which C libraries define as macros of members in unions or renamed (`si_pid`, `sa_handler`,
/// `st_mtime`, `d_fileno`, `h_errno`).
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
    {"AF_", isCapital, "the macros of <sys/socket.h>, 'AF_' and a capital"},
    {"PF_", isCapital, "the macros of <sys/socket.h>, 'PF_' and a capital"},
    {"sa_", isAnything, "the members of POSIX's structs in <signal.h>, which may be macros"},
    {"si_", isAnything, "the members of POSIX's structs in <signal.h>, which may be macros"},
    {"sigev_", isAnything, "the members of POSIX's structs in <signal.h>, which may be macros"},
    {"sival_", isAnything, "the members of POSIX's structs in <signal.h>, which may be macros"},
    {"ss_", isAnything, "the members of POSIX's structs in <signal.h>, which may be macros"},
    {"uc_", isAnything, "the members of POSIX's structs in <signal.h>, which may be macros"},
    {"sched_", isAnything, "the members of POSIX's structs in <sched.h>, which may be macros"},
    {"st_", isAnything, "the members of POSIX's structs in <sys/stat.h>, which may be macros"},
    {"d_", isAnything, "the members of POSIX's structs in <dirent.h>, which may be macros"},
    {"h_", isAnything, "the members of POSIX's structs in <netdb.h>, which may be macros"},
    {"s6_", isAnything, "the members of POSIX's structs in <netinet/in.h>, which may be macros"},
    {"ifc_", isAnything, "the members of the structs in <net/if.h>, which may be macros"},
    {"ifr_", isAnything, "the members of the structs in <net/if.h>, which may be macros"},
    {"ifa_", isAnything, "the members of the structs in <ifaddrs.h>, which may be macros"},
    {"msg_", isAnything, "the members of POSIX's structs in <sys/msg.h>, which may be macros"},
    {"ut_", isAnything, "the members of the structs in <utmpx.h> and <utmp.h>, which may be macros"},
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
/// The words of a list, and the names given.
std::set<std::string_view> wordsWith(std::string_view list, std::initializer_list<std::string_view> names) {
  std::set<std::string_view> words = wordsOf(list);
  words.insert(names);
  return words;
}

const std::set<std::string_view> kInKorvath = wordsWith(" Number WireError WireNumber ", {cpp::kByteBuffer});
const std::set<std::string_view> kInNet = wordsOf(" Message MessageClass ProtoFactory ");
const std::set<std::string_view> kInConfig = wordsWith(
    " AnyTable FamilyMember FamilyView FileReader Number Table TableError Tables TextId directory"
    " kLargestTableFile ",
    {cpp::kFamily, cpp::kModule, cpp::kValue});

/// A name that the generated code writes, and what a schema's name meets in it.
struct Written {
  std::string name;
  std::string what;
};

Written parameter(const std::string& name) {
  return {name, "the parameter " + quote(name) + " of the generated functions"};
}
Written function(const std::string& name) { return {name, "the generated code's " + quote(name)}; }
Written member(const std::string& name, bool wire) {
  return {name, (wire ? "the generated member " : "the row's member ") + quote(name)};
}
Written library(const std::string& name) { return {name, "the library's " + quote(name)}; }

/// The namespaces that the generated code names, and so that no type of it may hide.
const std::vector<Written> kNamespaces = {
    {cpp::kKorvath, "the namespace 'korvath'"}, {cpp::kNet, "the namespace 'net'"},
    {cpp::kConfig, "the namespace 'config'"},   {cpp::kDetail, "the namespace 'detail'"},
    {cpp::kStd, "the namespace 'std'"},         {"text", "the namespace 'text'"},
    {"rules", "the namespace 'rules'"},
};

/// What the generated code declares in the namespace of the records and messages beside their types, and the names
/// that it writes there before a type's name, which such a type would hide. Every generated struct has the members,
/// and a record that a message holds is named in its struct.
const std::vector<Written> kBesideWire = {
    function(cpp::kEncodeFixed),   function(cpp::kDecodeFixed),    function(cpp::kForEachField),
    function(cpp::kForEachRecord), function(cpp::kForEachMessage), parameter(cpp::kCursor),
    parameter(cpp::kVisitor),      parameter(cpp::kVisit),         parameter(cpp::kBuffer),
    member(cpp::kEncode, true),    member(cpp::kDecode, true),     member(cpp::kOpcode, true),
    member(cpp::kWireSize, true),
};
/// Those of the tables, tuples and aliases. A row's members are named in each row, where a tuple or alias of their
/// name could stand.
const std::vector<Written> kBesideCells = {
    function(cpp::kReadCell), function(cpp::kToValue),        parameter(cpp::kJson),
    member(cpp::kKey, false), member(cpp::kRowModule, false),
};

/// What every struct of the wire names in its scope besides its fields.
std::vector<Written> namedInWireStruct(const Declaration& holder) {
  std::vector<Written> names = {member(cpp::kEncode, true),
                                member(cpp::kDecode, true),
                                library(cpp::kByteBuffer),
                                {cpp::kBuffer, "the parameter 'bytebuffer' of its functions"}};
  if (holder.kind == Kind::Message) names.push_back(member(cpp::kOpcode, true));
  if (holder.kind == Kind::Record && fixedWireSize(holder) != 0) names.push_back(member(cpp::kWireSize, true));
  return names;
}

/// The names without a namespace in the C++ type that a field's type gives, such as `Value` in
/// `std::vector<Value>`; the first of a qualified name is looked up as a namespace or a type, where no member is
/// found.
void addTypesNamed(const Type& type, std::set<std::string>& names) {
  const std::string written = cppType(type);
  constexpr std::string_view kLetters = "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (std::size_t end = 0, start; (start = written.find_first_of(kLetters, end)) != std::string::npos;) {
    end = std::min(written.find_first_not_of(kLetters, start), written.size());
    const bool qualified =
        (start >= 2 && written.compare(start - 2, 2, "::") == 0) || written.compare(end, 2, "::") == 0;
    if (!qualified) names.insert(written.substr(start, end - start));
  }
}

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

std::size_t fixedWireSize(const Declaration& record) {
  std::size_t size = 0;
  for (const Field& field : record.fields) {
    const auto wire = kWireTypes.find(field.type.name);
    if (wire == kWireTypes.end() || wire->second.width == 0) return 0;
    size += wire->second.width;
  }
  return size;
}

std::string meetsInLibrary(const std::string& name, Kind kind) {
  const bool wire = travels(kind);
  for (const Written& written : kNamespaces) {
    if (written.name == name) return written.what;
  }
  if (kInKorvath.contains(name)) return "the library's " + quote(cpp::kKorvath + "::" + name);
  if (wire && kInNet.contains(name)) return "the library's " + quote(cpp::kKorvath + "::" + cpp::kNet + "::" + name);
  if (!wire && kInConfig.contains(name)) {
    return "the library's " + quote(cpp::kKorvath + "::" + cpp::kConfig + "::" + name);
  }
  for (const Written& written : wire ? kBesideWire : kBesideCells) {
    if (written.name == name) return written.what;
  }
  return "";
}

StructNames::StructNames(const Declaration& holder) {
  // Of two things of one name, the first told here is what the name meets.
  if (travels(holder.kind)) {
    for (Written& written : namedInWireStruct(holder)) named_.emplace(std::move(written.name), std::move(written.what));
    return;
  }
  std::set<std::string> types;
  for (const Field& field : holder.fields) addTypesNamed(field.type, types);
  for (const std::string& type : types) {
    named_.emplace(type, "the library's " + quote(type) + ", the type of one of its fields");
  }
  if (holder.kind == Kind::Tuple) named_.emplace(cpp::kValue, "the library's 'Value', which its 'toValue' gives");
  if (holder.kind != Kind::Table) return;
  for (const std::string& name : {cpp::kKey, cpp::kRowModule}) named_.emplace(name, member(name, false).what);
  named_.emplace(cpp::kModule, "the library's 'Module', the type of its 'kModule'");
  if (std::any_of(holder.fields.begin(), holder.fields.end(),
                  [](const Field& field) { return field.name.isFamily(); })) {
    named_.emplace(cpp::kFamily, "the library's 'Family', which its families' functions give");
  }
  named_.emplace(columnArray(holder), "the array of its columns");
}

std::string StructNames::meets(const std::string& name) const {
  const auto found = named_.find(name);
  return found == named_.end() ? "" : found->second;
}

const std::vector<std::string>& meetingNothing() {
  static const std::vector<std::string> kNames = {cpp::kRecord,   cpp::kObject, cpp::kTuple,        cpp::kRun,
                                                  cpp::kByOpcode, cpp::kByPath, cpp::kWriteRecords, cpp::kReadRecords};
  return kNames;
}

}  // namespace schemac
