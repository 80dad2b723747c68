#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Schema.h"

// Every name that the generated code writes, in one place: of the files, of the declarations and of their members.
// The emitters spell names only through these, and the checks judge a schema's names by lists made of the same
// constants, so that no name can be written that is not judged.

namespace schemac {

/// The names that the generated code writes besides the schema's, each spelt once.
namespace cpp {
inline const std::string kKorvath = "korvath";
inline const std::string kNet = "net";
inline const std::string kConfig = "config";
inline const std::string kDetail = "detail";
inline const std::string kStd = "std";

/// The library's types that the generated code names without their namespace.
inline const std::string kByteBuffer = "ByteBuffer";
inline const std::string kValue = "Value";
inline const std::string kModule = "Module";
inline const std::string kFamily = "Family";

/// The members of a record or a message, and the parameter of its codec.
inline const std::string kEncode = "encode";
inline const std::string kDecode = "decode";
inline const std::string kOpcode = "opcode";      ///< of a message
inline const std::string kWireSize = "wireSize";  ///< of a record of numbers alone
inline const std::string kBuffer = "bytebuffer";
/// The codec of a listed record of numbers, with its parameters, and the loops over lists of records.
inline const std::string kEncodeFixed = "encodeFixed";
inline const std::string kDecodeFixed = "decodeFixed";
inline const std::string kCursor = "cursor";
inline const std::string kRecord = "record";
inline const std::string kWriteRecords = "writeRecords";
inline const std::string kReadRecords = "readRecords";
/// The walks over every record and message that the tests use, with their parameters.
inline const std::string kForEachField = "forEachField";
inline const std::string kForEachRecord = "forEachRecord";
inline const std::string kForEachMessage = "forEachMessage";
inline const std::string kVisitor = "Visit";
inline const std::string kVisit = "visit";
inline const std::string kObject = "object";

/// A tuple's reads and its parameters.
inline const std::string kReadCell = "readCell";
inline const std::string kToValue = "toValue";
inline const std::string kJson = "json";
inline const std::string kTuple = "tuple";
/// The members of a row.
inline const std::string kKey = "key";
inline const std::string kRowModule = "kModule";

/// The static arrays of the lists of every message and every module, in the functions that give them.
inline const std::string kRun = "Run";
inline const std::string kByOpcode = "kByOpcode";
inline const std::string kByPath = "kByPath";
}  // namespace cpp

/// `schema/messages/corps_war.schema` gives `CorpsWar`.
std::string featureName(const std::string& schemaPath);

/// The generated files, relative to the output folder.
std::string messageHeader(const std::string& schemaPath);  ///< `korvath/net/Proto/ProtoJit/CorpsWar.h`
std::string messageSource(const std::string& schemaPath);
std::string recordSource(const std::string& schemaPath);  ///< the records of all files share `ProtoStructJit.h`
std::string rowHeader(const std::string& schemaPath);     ///< `korvath/config/rows/WorldBoss.h`
std::string rowSource(const std::string& schemaPath);
/// Those of one schema file, by the kind of its declarations.
std::vector<std::string> generatedFiles(const SchemaFile& file);

/// The array of a message file's types, and of a table's columns.
std::string messageArray(const std::string& schemaPath);
std::string columnArray(const Declaration& table);

/// A field's, tuple member's or family's name in code. One that meets a keyword or may be a macro gets an underscore
/// behind, which sets it apart, as no macro's name ends so. Declarations are not escaped but refused, since a type's
/// name is spelt in so many places of a game's code.
std::string memberName(const std::string& name);

/// What a name, as the generated code writes it, meets in C++, such as "the keyword 'class'"; empty where it meets
/// nothing. Besides keywords, that is the names that C++ keeps for its compilers and libraries, and those that a
/// header, the compiler or the build may define as a macro (see CppNames.cpp for where they come from).
std::string meetsInCpp(std::string_view name);

/// Whether a name is one of the forms that C++ keeps for its compilers and libraries wherever it stands: one that
/// starts with '_' and a capital, or holds "__". No underscore makes such a name free, so it is refused.
bool isReservedForCompilers(std::string_view name);

/// The most elements that a tuple may hold: its reads fold over them in one expression, which clang nests at most
/// 256 deep.
inline constexpr std::ptrdiff_t kMostTupleElements = 256;

/// The bytes that a record of numbers alone always takes on the wire, and names as its `wireSize()`; 0 for any
/// other record.
std::size_t fixedWireSize(const Declaration& record);

/// What the generated struct of `holder` names in its own scope besides its fields, where a field of that name would
/// hide it or clash with it. It reads the struct's fields once, so that each of them is then judged without reading
/// them all again.
class StructNames {
 public:
  explicit StructNames(const Declaration& holder);
  /// What the name meets, such as "the generated member 'encode'"; empty where it meets nothing.
  std::string meets(const std::string& name) const;

 private:
  std::map<std::string, std::string> named_;
};

/// What the library or the generated code declares in the namespace where a declaration of `kind` stands, or in one
/// that that namespace sees, such as "the library's 'korvath::net::Message'"; empty where it declares nothing of that
/// name.
std::string meetsInLibrary(const std::string& name, Kind kind);

/// The generated names that no name of a schema can meet: parameters and locals that stand after every type that
/// they could hide, and are never found where a schema's name is looked up.
const std::vector<std::string>& meetingNothing();

}  // namespace schemac
