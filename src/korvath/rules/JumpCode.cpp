#include "korvath/rules/JumpCode.h"

#include <charconv>

namespace korvath::rules {

std::optional<JumpCode> splitJumpCode(std::string_view code) {
  const char* const end = code.data() + code.size();
  JumpCode jump;
  std::from_chars_result read = std::from_chars(code.data(), end, jump.target);
  while (read.ec == std::errc{} && read.ptr != end && *read.ptr == '|') {
    read = std::from_chars(read.ptr + 1, end, jump.parameters.emplace_back());
  }
  if (read.ec != std::errc{} || read.ptr != end) return std::nullopt;
  return jump;
}

}  // namespace korvath::rules
