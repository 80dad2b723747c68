/*
 * Generates the C++ of the records and messages that go over the wire: their structs, their
 * codecs, the table that lists messages by opcode, and the walks over them for tests. emitWire
 * first gathers which records are held in lists anywhere, because a record's source must
 * instantiate the list loops that other sources merely declare. Sources start in classSource,
 * which leaves the namespace open for the caller to add its part and close. The message arrays tie
 * two outputs together: messageSourceOf defines them in declaration order, and dispatchTable
 * refers to them by index.
 */
#include "EmitWire.h"

#include <map>
#include <set>

#include "Builtins.h"

namespace schemac {
namespace {

const std::string kFolder = cpp::kKorvath + "/" + cpp::kNet + "/Proto/";
const std::string kNamespace = cpp::kKorvath + "::" + cpp::kNet;

std::string included(const std::string& name) { return inQuotes(kFolder + name); }

// A file is sorted by its first declaration, so it must have one. The pointers refer to the
// catalogue's own files and are good only while it lives.
std::vector<const SchemaFile*> filesOf(const Catalogue& catalogue, Kind kind) {
  std::vector<const SchemaFile*> files;
  for (const SchemaFile& file : catalogue.files()) {
    if (file.declarations.front().kind == kind) files.push_back(&file);
  }
  return files;
}

/// A call of one of the loops over a list of records.
std::string listCall(const std::string& loop, const std::string& member) {
  return cpp::kDetail + "::" + loop + "(" + cpp::kBuffer + ", " + member + ");";
}

// Whatever is neither a wire type nor a list is taken for a record, which encodes itself: a field
// `pos` gives `pos.encode(bytebuffer);`. A new kind of type needs its own case before that last
// line.
std::string encodeStatement(const Field& field) {
  const std::string member = memberName(field.name.prefix);
  if (kWireTypes.contains(field.type.name)) return cpp::kBuffer + ".write" + field.type.name + "(" + member + ");";
  if (field.type.name == "list") return listCall(cpp::kWriteRecords, member);
  return member + "." + cpp::kEncode + "(" + cpp::kBuffer + ");";
}

// Has to mirror encodeStatement case by case, or a reader would lose its place in the buffer.
// String is tested before the other wire types because it is read into the member in place instead
// of being returned and assigned.
std::string decodeStatement(const Field& field) {
  const std::string member = memberName(field.name.prefix);
  if (field.type.name == "String") return cpp::kBuffer + ".readStringInto(" + member + ");";
  if (kWireTypes.contains(field.type.name)) return member + " = " + cpp::kBuffer + ".read" + field.type.name + "();";
  if (field.type.name == "list") return listCall(cpp::kReadRecords, member);
  return member + "." + cpp::kDecode + "(" + cpp::kBuffer + ");";
}

void declareClass(CppFile& out, const Declaration& wire) {
  out.blank();
  out.doc(wire.doc);
  out.line("struct ", wire.name, " {");
  out.members(wire.fields);
  if (!wire.fields.empty()) out.blank();
  if (wire.kind == Kind::Message) {
    // The generated function returns 16 bits, so an opcode has to lie within 0 to 65535 to come
    // back unchanged.
    out.line("  static constexpr std::uint16_t ", cpp::kOpcode, "() { return ", std::to_string(wire.opcode), "; }");
  }
  // Only a record is asked for its fixed size; a message counts as 0 and so gets no `wireSize()`,
  // even if it holds nothing but numbers.
  if (const std::size_t size = wire.kind == Kind::Record ? fixedWireSize(wire) : 0; size != 0) {
    out.line("  /// The bytes that it always takes on the wire.");
    out.line("  static constexpr std::size_t ", cpp::kWireSize, "() { return ", std::to_string(size), "; }");
  }
  // Without fields the codec is an empty body right in the struct, and its parameter stays unnamed
  // because nothing would use it.
  const char* const body = wire.fields.empty() ? " {}" : ";";
  const std::string parameter = cpp::kByteBuffer + (wire.fields.empty() ? "&" : "& " + cpp::kBuffer);
  out.line("  void ", cpp::kEncode, "(", parameter, ") const", body);
  out.line("  void ", cpp::kDecode, "(", parameter, ")", body);
  out.line("  bool operator==(const ", wire.name, "&) const = default;");
  out.line("};");
}

void defineClass(CppFile& out, const Declaration& wire) {
  // The struct already holds the empty bodies, and a second definition would not compile.
  if (wire.fields.empty()) return;
  const std::string parameter = cpp::kByteBuffer + "& " + cpp::kBuffer;
  out.line("\nvoid ", wire.name, "::", cpp::kEncode, "(", parameter, ") const {");
  // The order of the fields is the wire format: encode and decode both follow the declaration, so
  // moving a field in the schema changes the bytes.
  for (const Field& field : wire.fields) out.line("  ", encodeStatement(field));
  out.line("}");
  out.line("\nvoid ", wire.name, "::", cpp::kDecode, "(", parameter, ") {");
  for (const Field& field : wire.fields) out.line("  ", decodeStatement(field));
  out.line("}");
}

CppFile recordHeader(const Catalogue& catalogue) {
  CppFile out{kFolder + "ProtoStructJit.h", "schema/records"};
  out.includes({"<cstddef>", "<cstdint>", "<string>", "<vector>"});
  out.includes({inQuotes(cpp::kKorvath + "/core/" + cpp::kByteBuffer + ".h")});
  out.openNamespace(kNamespace);
  // Records of different schema files may hold each other, so they are sorted across all files and
  // share this one header, where each is complete before it is used.
  for (const Declaration* record : catalogue.inDependencyOrder(catalogue.all(Kind::Record))) declareClass(out, *record);
  out.closeNamespace();
  return out;
}

/// The names of the records that a file's classes hold in lists.
std::set<std::string> listedIn(const SchemaFile& file) {
  // A set, so that a record listed by several fields is instantiated once, and in an order that
  // does not depend on the fields.
  std::set<std::string> names;
  for (const Declaration& holder : file.declarations) {
    for (const Field& field : holder.fields) {
      if (field.type.name == "list") names.insert(field.type.arguments[0].name);
    }
  }
  return names;
}

/// The loops over a record's lists are compiled once, beside the bodies that they can then inline.
/// Behind `detail::`, a name is looked up in `detail` first, so the record's is qualified: no name of the library's
/// can then stand for it.
void instantiateLists(CppFile& out, const std::string& record, const std::string& keyword) {
  // The keyword `extern template` promises that the loops are compiled elsewhere, and `template`
  // compiles them here. Each promise needs its counterpart in the source of the record, or the
  // program does not link.
  const std::string type = kNamespace + "::" + record;
  out.line(keyword, " void ", cpp::kDetail, "::", cpp::kWriteRecords, "(", cpp::kByteBuffer, "&, const std::vector<",
           type, ">&);");
  out.line(keyword, " void ", cpp::kDetail, "::", cpp::kReadRecords, "(", cpp::kByteBuffer, "&, std::vector<", type,
           ">&);");
}

/// Opens the source of a schema file and defines its classes.
CppFile classSource(const SchemaFile& file, const std::string& path, const std::vector<std::string>& headers) {
  CppFile out{path, file.path};
  out.includes(headers);
  out.openNamespace(kNamespace);
  const std::set<std::string> listed = listedIn(file);
  if (!listed.empty()) out.blank();
  // These stand before the class bodies, which call the loops, so that no body makes the compiler
  // instantiate them on its own.
  for (const std::string& record : listed) instantiateLists(out, record, "extern template");
  for (const Declaration& wire : file.declarations) defineClass(out, wire);
  return out;
}

/// The codec of a record of numbers over the unchecked cursors of its lists, which reads and writes each field by the
/// type of its member.
void defineFixedCodec(CppFile& out, const Declaration& record) {
  out.line("\nvoid ", cpp::kEncodeFixed, "(", cpp::kDetail, "::UncheckedWriter ", cpp::kCursor, ", const ", record.name,
           "& ", cpp::kRecord, ") {");
  // The fields go in the same order as in the record's ordinary codec, so that a record has the
  // same bytes in a list as alone.
  for (const Field& field : record.fields) {
    out.line("  ", cpp::kCursor, ".write(", cpp::kRecord, ".", memberName(field.name.prefix), ");");
  }
  out.line("}");
  out.line("\nvoid ", cpp::kDecodeFixed, "(", cpp::kDetail, "::UncheckedReader ", cpp::kCursor, ", ", record.name, "& ",
           cpp::kRecord, ") {");
  for (const Field& field : record.fields) {
    out.line("  ", cpp::kCursor, ".read(", cpp::kRecord, ".", memberName(field.name.prefix), ");");
  }
  out.line("}");
}

/// The check that the types of a record's members take the wire size that it states.
void tieWireSize(CppFile& out, const Declaration& record) {
  // Sums the members instead of taking the size of the struct, which may include padding: a
  // one-byte and a four-byte member make 5, while the struct commonly takes 8. Without fields the
  // right side would be empty, so the caller skips records of size 0 first.
  std::string sizes;
  for (const Field& field : record.fields) {
    sizes += (sizes.empty() ? "" : " + ") + std::string{"sizeof("} + record.name +
             "::" + memberName(field.name.prefix) + ")";
  }
  out.line("\nstatic_assert(", record.name, "::", cpp::kWireSize, "() == ", sizes, ");");
}

// `listed` covers the whole catalogue, not just this file, since a list of these records may stand
// in a message of another file. classSource works out the file's own lists separately.
CppFile recordSourceOf(const SchemaFile& file, const std::set<std::string>& listed) {
  CppFile out = classSource(file, recordSource(file.path), {included("ProtoStructJit.h"), included("RecordList.h")});
  for (const Declaration& record : file.declarations) {
    if (fixedWireSize(record) == 0) continue;
    if (listed.contains(record.name)) defineFixedCodec(out, record);
    tieWireSize(out, record);
  }
  out.blank();
  // These follow the codecs, so that the bodies are in view when the loops are compiled. C++ also
  // wants such a definition behind any `extern template` of the same function, which classSource
  // may have written above.
  for (const Declaration& record : file.declarations) {
    if (listed.contains(record.name)) instantiateLists(out, record.name, "template");
  }
  out.closeNamespace();
  return out;
}

CppFile messageHeaderOf(const SchemaFile& file) {
  CppFile out{messageHeader(file.path), file.path};
  out.includes({included("ProtoStructJit.h")});
  out.openNamespace(kNamespace);
  // Messages keep the schema's order, as the records that their fields use are complete through
  // the included header.
  for (const Declaration& message : file.declarations) declareClass(out, message);
  out.closeNamespace();
  return out;
}

CppFile messageSourceOf(const SchemaFile& file) {
  CppFile out = classSource(file, messageSource(file.path),
                            {inQuotes(messageHeader(file.path)), included("MessageType.h"), included("RecordList.h")});
  // A const array is private to its source file unless it is marked `extern`, and
  // DispatchTable.cpp has to reach this one by name.
  out.line("\nextern constinit const ", cpp::kDetail, "::MessageType ", messageArray(file.path), "[] = {");
  for (const Declaration& message : file.declarations) {
    out.line("    ", cpp::kDetail, "::MessageType::of<", message.name, ">(),");
  }
  out.line("};");
  out.closeNamespace();
  return out;
}

CppFile allMessagesHeader(const Catalogue& catalogue) {
  CppFile out{kFolder + "ProtoJit.h", "schema/messages"};
  std::vector<std::string> headers;
  for (const SchemaFile* file : filesOf(catalogue, Kind::Message)) {
    headers.push_back(inQuotes(messageHeader(file->path)));
  }
  out.includes(headers);
  return out;
}

/// Messages that follow each other both by opcode and in their file's array of types.
struct Run {
  // The run covers `count` entries of this array from index `first` on.
  std::string array;
  std::size_t first;
  std::size_t count;
  // Goes only into the comment beside the run in the generated table.
  std::string firstName;
};

// Orders single messages by opcode, then joins neighbours. If file A declares opcodes 10, 11 and
// 30 and file B declares 20, the singles are A[0], A[1], B[0] and A[2], which give three runs: two
// from A[0], one from B[0] and one from A[2].
std::vector<Run> runsByOpcode(const Catalogue& catalogue) {
  std::map<std::int64_t, Run> singles;
  for (const SchemaFile* file : filesOf(catalogue, Kind::Message)) {
    std::size_t index = 0;
    for (const Declaration& message : file->declarations) {
      // Opcodes must be unique across the files, since a repeated one would replace the message
      // stored before it. The index counts declarations, and so matches the array that
      // messageSourceOf writes.
      singles[message.opcode] = {messageArray(file->path), index++, 1, message.name};
    }
  }

  std::vector<Run> runs;
  for (const auto& [opcode, one] : singles) {
    // Only positions are compared, not the distance between opcodes: 10, 11 and 15 in a row in one
    // file are a single run if no other file has an opcode between them.
    if (!runs.empty() && runs.back().array == one.array && runs.back().first + runs.back().count == one.first) {
      ++runs.back().count;
    } else {
      runs.push_back(one);
    }
  }
  return runs;
}

/// Includes no message, so it compiles at once and a change of fields leaves it as it is.
CppFile dispatchTable(const Catalogue& catalogue) {
  CppFile out{kFolder + "DispatchTable.cpp", "schema/messages"};
  out.includes({included("MessageType.h")});
  out.openNamespace(kNamespace);
  out.blank();
  // The size has to equal the number of entries that messageSourceOf writes, which is one for each
  // declaration.
  for (const SchemaFile* file : filesOf(catalogue, Kind::Message)) {
    out.line("extern const ", cpp::kDetail, "::MessageType ", messageArray(file->path), "[",
             std::to_string(file->declarations.size()), "];");
  }
  out.line("\nstd::span<const ", cpp::kDetail, "::MessageType::", cpp::kRun, "> ", cpp::kDetail,
           "::MessageType::all() {");
  std::vector<std::string> runs;
  for (const Run& run : runsByOpcode(catalogue)) {
    // An entry ends in a line comment, so it must have a line to itself in the array, or the
    // comment would swallow the next one.
    runs.push_back("{&" + run.array + "[" + std::to_string(run.first) + "], " + std::to_string(run.count) +
                   "},  // from " + run.firstName);
  }
  out.returnSpan(cpp::kRun, cpp::kByOpcode, runs);
  out.closeNamespace();
  return out;
}

CppFile wireWalk(const Catalogue& catalogue) {
  CppFile out{"testing/WireWalk.h", "schema/records and schema/messages"};
  out.includes({"<type_traits>"});
  out.includes({included("ProtoJit.h")});
  out.openNamespace(kNamespace);
  for (const Kind kind : {Kind::Record, Kind::Message}) {
    for (const Declaration* wire : catalogue.all(kind)) {
      out.line("\ntemplate <class ", cpp::kVisitor, ">");
      // One overload for each type, chosen by the object passed. A type without fields uses
      // neither parameter, hence the attributes.
      out.line("void ", cpp::kForEachField, "([[maybe_unused]] ", wire->name, "& ", cpp::kObject, ", [[maybe_unused]] ",
               cpp::kVisitor, "& ", cpp::kVisit, ") {");
      for (const Field& field : wire->fields) {
        out.line("  ", cpp::kVisit, "(", cpp::kObject, ".", memberName(field.name.prefix), ");");
      }
      out.line("}");
    }
    out.line("\ntemplate <class ", cpp::kVisitor, ">");
    out.line("void ", kind == Kind::Record ? cpp::kForEachRecord : cpp::kForEachMessage, "(const ", cpp::kVisitor, "& ",
             cpp::kVisit, ") {");
    for (const Declaration* wire : catalogue.all(kind)) {
      // The `type_identity` hands the visitor a type without making an object of it.
      out.line("  ", cpp::kVisit, "(std::type_identity<", wire->name, ">{}, \"", wire->name, "\");");
    }
    out.line("}");
  }
  out.closeNamespace();
  return out;
}

}  // namespace

std::vector<CppFile> emitWire(const Catalogue& catalogue) {
  std::vector<CppFile> out{recordHeader(catalogue), allMessagesHeader(catalogue), dispatchTable(catalogue),
                           wireWalk(catalogue)};
  // Must be complete before the first record source is made: a list found later would leave its
  // loops declared but compiled nowhere.
  std::set<std::string> listed;
  for (const SchemaFile& file : catalogue.files()) listed.merge(listedIn(file));
  for (const SchemaFile* file : filesOf(catalogue, Kind::Record)) out.push_back(recordSourceOf(*file, listed));
  for (const SchemaFile* file : filesOf(catalogue, Kind::Message)) {
    out.push_back(messageHeaderOf(*file));
    out.push_back(messageSourceOf(*file));
  }
  return out;
}

}  // namespace schemac
