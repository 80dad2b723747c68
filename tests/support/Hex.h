#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvath {

/// Hexadecimal digits without the blanks that group them.
inline std::string hex(std::string grouped) {
  std::erase(grouped, ' ');
  return grouped;
}

inline std::string toHex(std::span<const std::uint8_t> bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string digits;
  for (const std::uint8_t byte : bytes) digits += {kDigits[byte / 16], kDigits[byte % 16]};
  return digits;
}

/// A number's bytes as the wire has them, least significant first, worked out without `ByteBuffer`.
template <class Number>
std::vector<std::uint8_t> littleEndian(Number number) {
  std::vector<std::uint8_t> bytes(sizeof number);
  for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
    bytes[byte] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(number) >> (8 * byte));
  }
  return bytes;
}

inline std::vector<std::uint8_t> fromHex(const std::string& grouped) {
  const std::string digits = hex(grouped);
  std::vector<std::uint8_t> bytes;
  for (std::size_t at = 0; at < digits.size(); at += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
  }
  return bytes;
}

}  // namespace korvath
