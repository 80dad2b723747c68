#pragma once

#include <cstddef>
#include <string_view>

namespace korvath::config::detail {

/// The place of the first byte that well-formed UTF-8 cannot have there, or the size of `text`.
std::size_t findInvalidUtf8(std::string_view text);

/// Writes the one to four bytes of a code point, and gives the place behind them.
char* writeUtf8(char32_t code, char* out);

}  // namespace korvath::config::detail
