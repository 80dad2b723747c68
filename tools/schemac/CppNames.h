#pragma once

#include <string>
#include <string_view>

// The names that mean something else in C++ or in the library.

namespace schemac {

/// A keyword, or a name that a standard C or C++ header may define as a macro (see CppNames.cpp for which).
bool isReservedInCpp(std::string_view name);

/// C++ keeps names that start with '_' and a capital, or hold "__", for its compilers and libraries, wherever they
/// stand. An underscore behind does not make them free, so they are refused.
inline bool isReservedForCompilers(std::string_view name) {
  return (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z') ||
         name.find("__") != std::string_view::npos;
}

/// The names that the generated types stand beside.
inline bool isReservedByLibrary(const std::string& name) {
  constexpr std::string_view kWords =
      " AnyTable ByteBuffer CellType Column Family JsonReader Layout Message MessageType Module Number Omissible"
      " ProtoFactory Table Tables decode decodeFixed detail encode encodeFixed opcode std ";
  return kWords.find(" " + name + " ") != std::string_view::npos;
}

/// A field's name in code: a reserved word gets an underscore.
inline std::string memberName(const std::string& name) { return isReservedInCpp(name) ? name + "_" : name; }

}  // namespace schemac
