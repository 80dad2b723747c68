#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Schema.h"

// Every name that the generated code writes, in one place: of the files, of the declarations and of their members.
// The emitters spell names only through these, and the checks judge what they give.

namespace schemac {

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

/// What the generated struct of `holder` names in its own scope besides its fields, where a field of that name would
/// hide it or clash with it, such as "the generated member 'encode'"; empty where it names nothing so.
std::string meetsInStruct(const std::string& name, const Declaration& holder);

/// What the library declares in the namespace where a declaration of `kind` stands, or in one that that namespace
/// sees, such as "the library's 'korvath::net::Message'"; empty where it declares nothing of that name.
std::string meetsInLibrary(const std::string& name, Kind kind);

}  // namespace schemac
