#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reading a schema's UTF-8, and writing its text into an error so that the error hides nothing.

namespace schemac {

/// One letter of a text: its code point and how many bytes it takes.
struct Letter {
  char32_t code;
  std::size_t size;
};

/// Stands for a byte that starts no well-formed letter: a code point beyond Unicode, so that no letter is taken for it.
inline constexpr char32_t kNoLetter = 0x110000;

/// The well-formed letter that starts at `at`; of a byte that starts none (a lone continuation, a cut sequence, an
/// overlong form, a surrogate or a code beyond Unicode), the byte alone as `kNoLetter`.
Letter letterAt(std::string_view text, std::size_t at);

/// How a character would make a text read otherwise than it is, or nothing for a plain one.
enum class Unseen { None, Control, Invisible, Moving };
Unseen unseen(char32_t code);

/// `text` with every control, invisible or moving character written as `\uXXXX` (beyond U+FFFF as the two halves of
/// a surrogate pair, as JSON writes it) or as `\n`, `\t` and their kin, and every byte that is not UTF-8 as `\xff`.
std::string escaped(std::string_view text);

}  // namespace schemac
