#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The codes by which a task or a goal sends the player to a screen.

namespace korvath::rules {

/// A screen to open, and what to open it with. The tables write it as integers joined by `|`: "28|1|4".
struct JumpCode {
  std::int64_t target = 0;
  std::vector<std::int64_t> parameters;

  bool operator==(const JumpCode&) const = default;
};

/// None unless every piece is a decimal integer, with nothing around it; so none for the empty string.
std::optional<JumpCode> splitJumpCode(std::string_view code);

}  // namespace korvath::rules
