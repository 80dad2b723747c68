/*
 * Turns the table side of the schema catalogue into C++ text: a header of types and a source of
 * definitions for each such schema file, plus a list of the modules and one header that includes
 * the rows. emitTables drives the work and nothing is kept between calls. header and source each
 * create a CppFile, hand it by reference to the declare and define helpers, which append lines to
 * it, and close its namespace last. What a declare helper announces, the matching define helper
 * has to spell with the same signature, or the generated code will not compile or link.
 */
#include "EmitTables.h"

#include <map>

namespace schemac {
namespace {

// Both are built at start-up from the inline constants of `cpp`, which are defined earlier in this
// translation unit and so are initialized first. The folder keeps its closing slash, so that a
// file name can follow directly.
const std::string kFolder = cpp::kKorvath + "/" + cpp::kConfig + "/";
const std::string kNamespace = cpp::kKorvath + "::" + cpp::kConfig;

std::string included(const std::string& name) { return inQuotes(kFolder + name); }
std::string modulePath(const Declaration& table) { return table.folder + "/" + table.name; }
// The second argument is how many numbers the family has, not the highest of them: the numbers 1,
// 2 and 5 end the type in `, 3>`.
std::string familyType(const Field& family) {
  return cpp::kFamily + "<" + cppType(family.type) + ", " + std::to_string(family.name.numbers.size()) + ">";
}

/// The first parameter of a tuple's read.
std::string reader() { return cpp::kDetail + "::JsonReader& " + cpp::kJson; }

void declareAlias(CppFile& out, const Declaration& alias) {
  out.line("using ", alias.name, " = ", cppType(alias.target), ";");
}

// The two friends are declared only inside the struct, so code that has just the header finds them
// through the type of the tuple that it passes.
void declareTuple(CppFile& out, const Declaration& tuple) {
  out.line("struct ", tuple.name, " {");
  out.members(tuple.fields);
  out.line("\n  bool operator==(const ", tuple.name, "&) const = default;");
  out.line("  friend void ", cpp::kReadCell, "(", reader(), ", ", tuple.name, "& ", cpp::kTuple, ");");
  out.line("  friend ", cpp::kValue, " ", cpp::kToValue, "(const ", tuple.name, "& ", cpp::kTuple, ");");
  out.line("};");
}

void defineTuple(CppFile& out, const Catalogue& catalogue, const Declaration& tuple) {
  std::vector<std::string> members;
  for (const Field& field : tuple.fields) {
    const std::string member = cpp::kTuple + "." + memberName(field.name.prefix);
    // append returns a reference to the temporary string, which lives until push_back has copied
    // it.
    members.push_back(catalogue.isOmissible(field.type) ? (cpp::kDetail + "::Omissible{").append(member).append("}")
                                                        : member);
  }
  // Both functions use this one list, so that reading and writing keep the same order of elements.
  // With `id` and an omissible `count` it is `tuple.id, detail::Omissible{tuple.count}`.
  const std::string list = join(members, ", ");
  out.line("\nvoid ", cpp::kReadCell, "(", reader(), ", ", tuple.name, "& ", cpp::kTuple, ") { ", cpp::kDetail,
           "::readTuple(", cpp::kJson, ", ", list, "); }");
  out.line(cpp::kValue, " ", cpp::kToValue, "(const ", tuple.name, "& ", cpp::kTuple, ") { return ", cpp::kDetail,
           "::tupleValue(", list, "); }");
}

void declareRow(CppFile& out, const Declaration& table) {
  out.line("struct ", table.name, " {");
  out.line("  std::int64_t ", cpp::kKey, "{};");
  out.members(table.fields);
  out.blank();
  for (const Field& field : table.fields) {
    if (field.name.isFamily()) out.line("  ", familyType(field), " ", memberName(field.name.familyName()), "() const;");
  }
  out.line("  static const ", cpp::kModule, " ", cpp::kRowModule, ";");
  out.line("};");
}

void defineRow(CppFile& out, const Declaration& table) {
  const std::string columns = columnArray(table);
  // The array stands before the module because the module's `constinit` demands a value that the
  // compiler can compute from it.
  out.line("\nconstexpr ", cpp::kDetail, "::Column ", columns, "[] = {");
  for (const Field& field : table.fields) {
    // A family is one field but gives a column for each of its names. The member is escaped while
    // the text keeps the schema's spelling, so a column `class` gives `class_` in the member
    // pointer and "class" as its name.
    for (const std::string& name : field.name.names()) {
      out.line("    ", cpp::kDetail, "::column<&", table.name, "::", memberName(name), ">(\"", name, "\"),");
    }
  }
  out.line("};");
  out.line("constinit const ", cpp::kModule, " ", table.name, "::", cpp::kRowModule, " =");
  out.line("    ", cpp::kDetail, "::describeModule<", table.name, ">(\"", modulePath(table), "\", ", cpp::kDetail,
           "::Layout::", table.single ? "SingleRow" : "KeyedRows", ", ", columns, ");");

  for (const Field& field : table.fields) {
    if (!field.name.isFamily()) continue;
    std::vector<std::string> members;
    // Each value is paired with its own number, so gaps between the numbers survive. Members
    // `item1` and `item5` give `return {{{{1, item1}, {5, item5}}}};`.
    for (const std::int64_t number : field.name.numbers) {
      members.push_back("{" + std::to_string(number) + ", " + memberName(field.name.member(number)) + "}");
    }
    out.line("\n", familyType(field), " ", table.name, "::", memberName(field.name.familyName()), "() const {");
    out.line("  return {{{", join(members, ", "), "}}};");
    out.line("}");
  }
}

CppFile header(const Catalogue& catalogue, const SchemaFile& file) {
  CppFile out{rowHeader(file.path), file.path};
  std::vector<std::string> headers{included("Row.h")};
  for (const std::string& used : catalogue.filesUsedBy(file.path)) headers.push_back(inQuotes(rowHeader(used)));
  out.includes(headers);
  out.openNamespace(kNamespace);

  Declarations own;
  for (const Declaration& declaration : file.declarations) own.push_back(&declaration);
  // A struct can hold another by value only once that one is complete, so the order follows the
  // dependencies and not the schema file.
  for (const Declaration* declaration : catalogue.inDependencyOrder(own)) {
    out.blank();
    out.doc(declaration->doc);
    if (declaration->kind == Kind::Alias) declareAlias(out, *declaration);
    if (declaration->kind == Kind::Tuple) declareTuple(out, *declaration);
    if (declaration->kind == Kind::Table) declareRow(out, *declaration);
  }
  out.closeNamespace();
  return out;
}

CppFile source(const Catalogue& catalogue, const SchemaFile& file) {
  CppFile out{rowSource(file.path), file.path};
  out.includes({inQuotes(rowHeader(file.path)), included("DescribeModule.h")});
  out.openNamespace(kNamespace);
  // The schema's own order will do here, since the included header has already declared the types.
  // An alias has nothing to define.
  for (const Declaration& declaration : file.declarations) {
    if (declaration.kind == Kind::Tuple) defineTuple(out, catalogue, declaration);
    if (declaration.kind == Kind::Table) defineRow(out, declaration);
  }
  out.closeNamespace();
  return out;
}

CppFile moduleList(const Catalogue& catalogue) {
  CppFile out{kFolder + "ModuleList.cpp", "schema/tables"};
  out.includes({included(cpp::kModule + ".h"), included("Rows.h")});
  out.openNamespace(kNamespace);
  // The map sorts by path, so the list does not depend on the order in which the catalogue gives
  // the tables: `fight/Zone` comes before `item/Bag`, though its name alone would sort behind.
  std::map<std::string, std::string> namesByPath;
  for (const Declaration* table : catalogue.all(Kind::Table)) namesByPath[modulePath(*table)] = table->name;
  std::vector<std::string> modules;
  modules.reserve(namesByPath.size());
  for (const auto& entry : namesByPath) modules.push_back("&" + entry.second + "::" + cpp::kRowModule + ",");
  // No line below closes this brace, so returnSpan has to end the function as well as fill it.
  out.line("\nstd::span<const ", cpp::kModule, "* const> ", cpp::kModule, "::all() {");
  out.returnSpan("const " + cpp::kModule + "*", cpp::kByPath, modules);
  out.closeNamespace();
  return out;
}

}  // namespace

std::vector<CppFile> emitTables(const Catalogue& catalogue) {
  std::vector<CppFile> out{moduleList(catalogue)};
  std::vector<std::string> headers;
  for (const SchemaFile& file : catalogue.files()) {
    // The first declaration decides for the whole file, so a file needs at least one declaration
    // and cannot mix table kinds with those that travel.
    if (travels(file.declarations.front().kind)) continue;
    out.push_back(header(catalogue, file));
    out.push_back(source(catalogue, file));
    headers.push_back(inQuotes(rowHeader(file.path)));
  }
  // Written even when there are no row headers, because ModuleList.cpp includes it in any case.
  out.emplace_back(kFolder + "Rows.h", "schema/tables").includes(headers);
  return out;
}

}  // namespace schemac
