#pragma once

#include <cstddef>
#include <map>
#include <string>

// The types that the schema language knows by itself, each with its C++ type.

namespace schemac {

/// What the wire knows of one of its types.
struct WireType {
  std::string cppType;
  /// The bytes that a number takes on the wire; 0 for a string or a list, whose size varies.
  std::size_t width;
};

/// The wire's types, by name. `ByteBuffer` has a `read` and a `write` operation named after each.
inline const std::map<std::string, WireType> kWireTypes = {
    {"Int8", {"std::int8_t", 1}},
    {"UInt8", {"std::uint8_t", 1}},
    {"Int16", {"std::int16_t", 2}},
    {"UInt16", {"std::uint16_t", 2}},
    {"Int32", {"std::int32_t", 4}},
    {"UInt32", {"std::uint32_t", 4}},
    {"Int64", {"std::int64_t", 8}},
    {"UInt64", {"std::uint64_t", 8}},
    {"String", {"std::string", 0}},
    {"Int8List", {"std::vector<std::int8_t>", 0}},
    {"UInt8List", {"std::vector<std::uint8_t>", 0}},
    {"Int16List", {"std::vector<std::int16_t>", 0}},
    {"UInt16List", {"std::vector<std::uint16_t>", 0}},
    {"Int32List", {"std::vector<std::int32_t>", 0}},
    {"UInt32List", {"std::vector<std::uint32_t>", 0}},
    {"Int64List", {"std::vector<std::int64_t>", 0}},
    {"StrList", {"std::vector<std::string>", 0}},
};

/// `korvath/config/Cells.h` reads each of these from JSON.
inline const std::map<std::string, std::string> kCellTypes = {
    {"int", "std::int64_t"},        {"real", "double"},   {"number", "Number"},
    {"string", "std::string_view"}, {"TextId", "TextId"}, {"Value", "Value"},
};

/// The types that take arguments in angle brackets.
inline const std::map<std::string, std::string> kContainers = {
    {"list", "std::vector"},
    {"optional", "std::optional"},
    {"map", "detail::KeyMap"},
};

}  // namespace schemac
