#pragma once

#include <cstddef>
#include <map>
#include <string>

// The types that the schema language knows by itself, each with its C++ type.

namespace schemac {

/// `ByteBuffer` has a `read` and a `write` operation named after each.
inline const std::map<std::string, std::string> kWireTypes = {
    {"Int8", "std::int8_t"},
    {"UInt8", "std::uint8_t"},
    {"Int16", "std::int16_t"},
    {"UInt16", "std::uint16_t"},
    {"Int32", "std::int32_t"},
    {"UInt32", "std::uint32_t"},
    {"Int64", "std::int64_t"},
    {"UInt64", "std::uint64_t"},
    {"String", "std::string"},
    {"Int8List", "std::vector<std::int8_t>"},
    {"UInt8List", "std::vector<std::uint8_t>"},
    {"Int16List", "std::vector<std::int16_t>"},
    {"UInt16List", "std::vector<std::uint16_t>"},
    {"Int32List", "std::vector<std::int32_t>"},
    {"UInt32List", "std::vector<std::uint32_t>"},
    {"Int64List", "std::vector<std::int64_t>"},
    {"StrList", "std::vector<std::string>"},
};

/// The bytes that each number of `kWireTypes` takes on the wire.
inline const std::map<std::string, std::size_t> kNumberWidths = {
    {"Int8", 1}, {"UInt8", 1}, {"Int16", 2}, {"UInt16", 2}, {"Int32", 4}, {"UInt32", 4}, {"Int64", 8}, {"UInt64", 8},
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
    {"map", "std::unordered_map"},
};

}  // namespace schemac
