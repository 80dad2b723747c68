#pragma once

#include <string>
#include <string_view>

#include "korvath/config/Utf8.h"

// Reading a schema's UTF-8, and writing its text into an error so that the error hides nothing, as the library reads
// and shows the text of its tables.

namespace schemac {

using korvath::config::detail::kNoLetter;
using korvath::config::detail::Letter;
using korvath::config::detail::letterAt;
using korvath::config::detail::Unseen;
using korvath::config::detail::unseen;

/// `text` with every control, invisible or moving character written as `\uXXXX` or as `\n`, `\t` and their kin, and
/// every byte that is not UTF-8 as `\xff`. Unlike the library's quoting, a backslash stays as it is, so that a
/// Windows path reads as it is written.
std::string escaped(std::string_view text);

}  // namespace schemac
