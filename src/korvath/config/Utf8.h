#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvath::config::detail {

/// The place of the first letter that is not well-formed UTF-8, or the size of `text`: of a letter that a later byte
/// breaks, or that the end of `text` cuts short, its first byte; of a byte that starts no letter, that byte.
std::size_t findInvalidUtf8(std::string_view text);

/// Whether `byte` continues a letter, and so starts none.
inline bool continuesLetter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// One letter of a text: its code point and how many bytes it takes.
struct Letter {
  char32_t code;
  std::size_t size;
};

/// Stands for a byte that starts no well-formed letter: a code point beyond Unicode, so that no letter is taken for it.
inline constexpr char32_t kNoLetter = 0x110000;

/// The well-formed letter that starts at `at`; of a byte that starts none, the byte alone as `kNoLetter`.
Letter letterAt(std::string_view text, std::size_t at);

/// How a character would make a text read otherwise than it is, or `None` for a plain one. An error must not show the
/// others raw, since they could cut a log line short, break it, hide in it or make it read backwards.
enum class Unseen { None, Control, Invisible, Moving };
Unseen unseen(char32_t code);

/// Appends `letter`, which starts at `text[at]`, as an error shows it: a byte that is not UTF-8 as `\xff`, a character
/// that `unseen` names as `\uXXXX` (beyond U+FFFF as the two halves of a surrogate pair, as JSON writes it), and any
/// other as it is.
void appendShown(std::string& out, std::string_view text, std::size_t at, Letter letter);

/// Writes the one to four bytes of a code point, and gives the place behind them.
char* writeUtf8(char32_t code, char* out);

}  // namespace korvath::config::detail
