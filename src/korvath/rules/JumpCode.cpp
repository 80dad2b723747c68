/*
 * Splits a code at its bars and parses the pieces in order, giving up at the first that is no
 * integer.
 */
#include "korvath/rules/JumpCode.h"

#include "korvath/config/JsonReader.h"
#include "korvath/text/Split.h"

namespace korvath::rules {

std::optional<JumpCode> splitJumpCode(std::string_view code) {
  std::vector<std::int64_t> numbers;
  for (const std::string_view piece : text::detail::split(code, '|')) {
    const auto number = config::detail::parseInteger(piece);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  // Needs at least one number. From 28|1|4 the target is 28 and the parameters are 1 and 4.
  return JumpCode{.target = numbers.front(), .parameters = {numbers.begin() + 1, numbers.end()}};
}

}  // namespace korvath::rules
