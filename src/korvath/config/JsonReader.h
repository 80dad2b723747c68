#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/config/Row.h"

namespace korvath::config::detail {

/// JSON that is ill-formed, or not of the shape asked for. Lines and columns count from 1, columns in bytes.
class JsonError : public std::runtime_error {
 public:
  JsonError(std::size_t line, std::size_t column, const std::string& what)
      : std::runtime_error(what), line_(line), column_(column) {}
  /// The same error, placed in `part` of the value that was asked for, such as `entry 5`.
  JsonError(const JsonError& error, const std::string& part)
      : std::runtime_error(error),
        line_(error.line_),
        column_(error.column_),
        part_(error.part_.empty() ? part : part + ", " + error.part_) {}

  std::size_t line() const { return line_; }
  std::size_t column() const { return column_; }
  /// The part of the value asked for that the error is in, outermost first, as `entry 5`; empty for the whole.
  const std::string& part() const { return part_; }

 private:
  std::size_t line_;
  std::size_t column_;
  std::string part_;
};

/// The integer that the whole of `text` spells in decimal, or none.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// A name, key or word from a file, or a path, as an error shows it, so that any of them makes one line that hides
/// nothing and reads the right way: in double quotes, with its quotes, backslashes and control characters (C0, DEL and
/// C1) escaped as in JSON, and so too the line and paragraph separators and the format characters that show nothing or
/// steer the text around them: U+00AD, U+061C, U+180E, U+200B to U+200F, U+202A to U+202E, U+2060 to U+2064, U+2066
/// to U+206F, U+FEFF, U+FFF9 to U+FFFB, U+E0001 and U+E0020 to U+E007F. These are written as `\u202e`, and those
/// beyond U+FFFF as JSON writes them, in two halves of a surrogate pair: `\udb40\udc01`. A byte that is not UTF-8 is
/// written as `\xff`, which no escape of JSON is, so that it is not taken for a letter.
/// What follows the first `longest` bytes of `text` is cut, and never inside a letter, with `...` after the quotes.
/// A name from a file is cut at 40 bytes, which keeps its error short; a path is shown whole, since it names a file.
std::string quoted(std::string_view text, std::size_t longest = 40);

/// The most bytes that an allocator takes for a block beyond those asked for: its header, and the rounding of the size.
inline constexpr std::size_t kBlockCost = 32;

/// What a block of `bytes` takes of the heap, at most; none for no bytes, for which nothing is allocated.
constexpr std::size_t blockCost(std::size_t bytes) { return bytes == 0 ? 0 : bytes + kBlockCost; }

/// A pull parser for strict JSON in UTF-8: the caller asks for what must come next, and gets it or a `JsonError`.
/// Tables have no use for `true`, `false` and `null`, so those cannot be asked for.
class JsonReader {
 public:
  /// Strings are unescaped in place, and returned as views into `text`.
  explicit JsonReader(std::string& text);

  std::int64_t readInteger();
  /// Takes an integer too.
  double readReal();
  /// Takes an integer beyond 64 bits as a real, as `readReal` does.
  Number readNumber();
  std::string_view readString();
  /// A number, a string, or arrays of these to a bounded depth. An integer must fit in 64 bits.
  Value readValue() { return readValue(0); }

  /// `beginArray(); while (nextElement()) read...();`
  void beginArray();
  bool nextElement();
  /// Takes a `[]` if one comes next.
  bool skipEmptyArray();
  /// Whether an array comes next; takes nothing.
  bool isArrayNext() { return peek() == '['; }

  /// `beginObject(); while (auto key = nextKey()) read...();`
  void beginObject();
  std::optional<std::string_view> nextKey();
  /// For objects whose keys spell integers as `std::to_string` writes them: no leading zero, no sign but a minus
  /// before a number other than 0.
  std::optional<std::int64_t> nextIntegerKey();

  /// Only blanks may be left.
  void expectEnd();

  /// From here on, what the text makes its reader hold may come to `timesText` times its bytes, and `beyond` more.
  void limitMemory(std::size_t timesText, std::size_t beyond);
  /// Counts `bytes` that the text makes its reader take, before they are taken, and throws at the token last looked
  /// at once what it holds would come to more than the limit.
  void takeMemory(std::size_t bytes) {
    if (bytes > memoryLeft_) failMemory();
    memoryLeft_ -= bytes;
  }
  /// Counts `bytes` given back, once they are; they were counted when taken.
  void giveMemory(std::size_t bytes) { memoryLeft_ += bytes; }
  /// Makes room in `list` for one more element, and counts it. A full list moves to a block twice as large, and holds
  /// its old one beside it until it has moved; so the list grows as a `push_back` grows it, and by no guess of ours.
  template <class T>
  void makeRoom(std::vector<T>& list) {
    const std::size_t room = list.capacity();
    if (list.size() < room) return;
    const std::size_t larger = room == 0 ? 1 : 2 * room;
    takeMemory(blockCost(larger * sizeof(T)));
    list.reserve(larger);
    giveMemory(blockCost(room * sizeof(T)));
  }

  /// Throws at the token last looked at.
  [[noreturn]] void fail(const std::string& what) const;

 private:
  struct Line {
    std::size_t number;
    const char* start;
  };
  struct Place {
    Line line;
    const char* at;
  };

  /// Moves to the next token and gives its first byte; 0 at the end.
  char peek();
  bool nextMember(char closer);
  void expect(char symbol, const char* what);
  [[noreturn]] void failExpected(const char* what) const;
  [[noreturn]] void failAt(const char* at, const std::string& what);
  [[noreturn]] void failMemory() const;

  Value readValue(int depth);
  Number readNumber(const char* what, bool takesReals);
  void unescape(char*& in, char*& out);
  char32_t readCodeUnit(char*& in);

  const char* begin_;
  char* next_;
  const char* end_;       ///< points at the string's closing 0, which stops every scan
  const char* validEnd_;  ///< where the text stops being UTF-8; outside a string such a byte is wrong anyway
  Line line_;             ///< of `next_`
  Place token_;
  bool justOpened_ = false;
  std::size_t memoryLeft_ = SIZE_MAX;
  std::size_t timesText_ = 0;
};

}  // namespace korvath::config::detail
