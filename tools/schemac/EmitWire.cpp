#include "EmitWire.h"

#include <map>
#include <set>

#include "Builtins.h"

namespace schemac {
namespace {

const std::string kFolder = "korvath/net/Proto/";
const std::string kNamespace = "korvath::net";

std::string included(const std::string& name) { return inQuotes(kFolder + name); }

std::vector<const SchemaFile*> filesOf(const Catalogue& catalogue, Kind kind) {
  std::vector<const SchemaFile*> files;
  for (const SchemaFile& file : catalogue.files()) {
    if (file.declarations.front().kind == kind) files.push_back(&file);
  }
  return files;
}

/// The bytes that a record of numbers alone always takes on the wire, or 0 for any other record.
std::size_t fixedWireSize(const Declaration& record) {
  std::size_t size = 0;
  for (const Field& field : record.fields) {
    const auto wire = kWireTypes.find(field.type.name);
    if (wire == kWireTypes.end() || wire->second.width == 0) return 0;
    size += wire->second.width;
  }
  return size;
}

std::string encodeStatement(const Field& field) {
  const std::string member = memberName(field.name.prefix);
  if (kWireTypes.contains(field.type.name)) return "bytebuffer.write" + field.type.name + "(" + member + ");";
  if (field.type.name == "list") return "detail::writeRecords(bytebuffer, " + member + ");";
  return member + ".encode(bytebuffer);";
}

std::string decodeStatement(const Field& field) {
  const std::string member = memberName(field.name.prefix);
  if (field.type.name == "String") return "bytebuffer.readStringInto(" + member + ");";
  if (kWireTypes.contains(field.type.name)) return member + " = bytebuffer.read" + field.type.name + "();";
  if (field.type.name == "list") return "detail::readRecords(bytebuffer, " + member + ");";
  return member + ".decode(bytebuffer);";
}

void declareClass(CppFile& out, const Declaration& wire) {
  out.blank();
  out.doc(wire.doc);
  out.line("struct ", wire.name, " {");
  out.members(wire.fields);
  if (!wire.fields.empty()) out.blank();
  if (wire.kind == Kind::Message) {
    out.line("  static constexpr std::uint16_t opcode() { return ", std::to_string(wire.opcode), "; }");
  }
  if (const std::size_t size = wire.kind == Kind::Record ? fixedWireSize(wire) : 0; size != 0) {
    out.line("  /// The bytes that it always takes on the wire.");
    out.line("  static constexpr std::size_t wireSize() { return ", std::to_string(size), "; }");
  }
  const char* const body = wire.fields.empty() ? " {}" : ";";
  const char* const parameter = wire.fields.empty() ? "ByteBuffer&" : "ByteBuffer& bytebuffer";
  out.line("  void encode(", parameter, ") const", body);
  out.line("  void decode(", parameter, ")", body);
  out.line("  bool operator==(const ", wire.name, "&) const = default;");
  out.line("};");
}

void defineClass(CppFile& out, const Declaration& wire) {
  if (wire.fields.empty()) return;
  out.line("\nvoid ", wire.name, "::encode(ByteBuffer& bytebuffer) const {");
  for (const Field& field : wire.fields) out.line("  ", encodeStatement(field));
  out.line("}");
  out.line("\nvoid ", wire.name, "::decode(ByteBuffer& bytebuffer) {");
  for (const Field& field : wire.fields) out.line("  ", decodeStatement(field));
  out.line("}");
}

CppFile recordHeader(const Catalogue& catalogue) {
  CppFile out{kFolder + "ProtoStructJit.h", "schema/records"};
  out.includes({"<cstddef>", "<cstdint>", "<string>", "<vector>"});
  out.includes({"\"korvath/core/ByteBuffer.h\""});
  out.openNamespace(kNamespace);
  for (const Declaration* record : catalogue.inDependencyOrder(catalogue.all(Kind::Record))) declareClass(out, *record);
  out.closeNamespace();
  return out;
}

/// The names of the records that a file's classes hold in lists.
std::set<std::string> listedIn(const SchemaFile& file) {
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
  const std::string type = kNamespace + "::" + record;
  out.line(keyword, " void detail::writeRecords(ByteBuffer&, const std::vector<", type, ">&);");
  out.line(keyword, " void detail::readRecords(ByteBuffer&, std::vector<", type, ">&);");
}

/// Opens the source of a schema file and defines its classes.
CppFile classSource(const SchemaFile& file, const std::string& path, const std::vector<std::string>& headers) {
  CppFile out{path, file.path};
  out.includes(headers);
  out.openNamespace(kNamespace);
  const std::set<std::string> listed = listedIn(file);
  if (!listed.empty()) out.blank();
  for (const std::string& record : listed) instantiateLists(out, record, "extern template");
  for (const Declaration& wire : file.declarations) defineClass(out, wire);
  return out;
}

/// The codec of a record of numbers over the unchecked cursors of its lists, which reads and writes each field by the
/// type of its member.
void defineFixedCodec(CppFile& out, const Declaration& record) {
  out.line("\nvoid encodeFixed(detail::UncheckedWriter cursor, const ", record.name, "& record) {");
  for (const Field& field : record.fields) out.line("  cursor.write(record.", memberName(field.name.prefix), ");");
  out.line("}");
  out.line("\nvoid decodeFixed(detail::UncheckedReader cursor, ", record.name, "& record) {");
  for (const Field& field : record.fields) out.line("  cursor.read(record.", memberName(field.name.prefix), ");");
  out.line("}");
}

/// The check that the types of a record's members take the wire size that it states.
void tieWireSize(CppFile& out, const Declaration& record) {
  std::string sizes;
  for (const Field& field : record.fields) {
    sizes += (sizes.empty() ? "" : " + ") + std::string{"sizeof("} + record.name +
             "::" + memberName(field.name.prefix) + ")";
  }
  out.line("\nstatic_assert(", record.name, "::wireSize() == ", sizes, ");");
}

CppFile recordSourceOf(const SchemaFile& file, const std::set<std::string>& listed) {
  CppFile out = classSource(file, recordSource(file.path), {included("ProtoStructJit.h"), included("RecordList.h")});
  for (const Declaration& record : file.declarations) {
    if (fixedWireSize(record) == 0) continue;
    if (listed.contains(record.name)) defineFixedCodec(out, record);
    tieWireSize(out, record);
  }
  out.blank();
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
  for (const Declaration& message : file.declarations) declareClass(out, message);
  out.closeNamespace();
  return out;
}

CppFile messageSourceOf(const SchemaFile& file) {
  CppFile out = classSource(file, messageSource(file.path),
                            {inQuotes(messageHeader(file.path)), included("MessageType.h"), included("RecordList.h")});
  out.line("\nextern constinit const detail::MessageType ", messageArray(file.path), "[] = {");
  for (const Declaration& message : file.declarations) out.line("    detail::MessageType::of<", message.name, ">(),");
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
  std::string array;
  std::size_t first;
  std::size_t count;
  std::string firstName;
};

std::vector<Run> runsByOpcode(const Catalogue& catalogue) {
  std::map<std::int64_t, Run> singles;
  for (const SchemaFile* file : filesOf(catalogue, Kind::Message)) {
    std::size_t index = 0;
    for (const Declaration& message : file->declarations) {
      singles[message.opcode] = {messageArray(file->path), index++, 1, message.name};
    }
  }

  std::vector<Run> runs;
  for (const auto& [opcode, one] : singles) {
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
  for (const SchemaFile* file : filesOf(catalogue, Kind::Message)) {
    out.line("extern const detail::MessageType ", messageArray(file->path), "[",
             std::to_string(file->declarations.size()), "];");
  }
  out.line("\nstd::span<const detail::MessageType::Run> detail::MessageType::all() {");
  std::vector<std::string> runs;
  for (const Run& run : runsByOpcode(catalogue)) {
    runs.push_back("{&" + run.array + "[" + std::to_string(run.first) + "], " + std::to_string(run.count) +
                   "},  // from " + run.firstName);
  }
  out.returnSpan("Run", "kByOpcode", runs);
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
      out.line("\ntemplate <class Visit>");
      out.line("void forEachField([[maybe_unused]] ", wire->name, "& object, [[maybe_unused]] Visit& visit) {");
      for (const Field& field : wire->fields) out.line("  visit(object.", memberName(field.name.prefix), ");");
      out.line("}");
    }
    out.line("\ntemplate <class Visit>");
    out.line("void ", kind == Kind::Record ? "forEachRecord" : "forEachMessage", "(const Visit& visit) {");
    for (const Declaration* wire : catalogue.all(kind)) {
      out.line("  visit(std::type_identity<", wire->name, ">{}, \"", wire->name, "\");");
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
