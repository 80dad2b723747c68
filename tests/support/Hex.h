#pragma once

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

inline std::vector<std::uint8_t> fromHex(const std::string& grouped) {
  const std::string digits = hex(grouped);
  std::vector<std::uint8_t> bytes;
  for (std::size_t at = 0; at < digits.size(); at += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
  }
  return bytes;
}

}  // namespace korvath
