#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Diagnostics.h"
#include "Schema.h"

namespace schemac {

struct Token {
  enum class Kind { Word, Number, Symbol, End };

  Kind kind = Kind::End;
  std::string text;
  Location location;
  bool glued = false;  ///< no blank lies between it and the token before
  Doc docAbove;        ///< `///` lines that stand alone before it
  Doc docBehind;       ///< a `///` that follows it on its line
};

/// Splits a schema into tokens, the last of them `End`. Whatever is no word and no number is a symbol. A character that
/// shows nothing, moves the text around it or is no UTF-8 is refused at its place, and then read as if it were not
/// there; a byte order mark at the start of the file is skipped.
std::vector<Token> tokenize(const std::string& path, std::string_view source, Diagnostics& diagnostics);

}  // namespace schemac
