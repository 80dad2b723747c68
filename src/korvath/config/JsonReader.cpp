#include "korvath/config/JsonReader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <locale>
#include <sstream>
#include <utility>

#include "korvath/config/Utf8.h"

namespace korvath::config::detail {
namespace {

constexpr int kDeepestValue = 32;

bool isDigit(char letter) { return letter >= '0' && letter <= '9'; }

/// `std::from_chars` for reals is missing on phones, and `strtod` follows the user's locale.
std::optional<double> parseReal(std::string_view text) {
  std::istringstream in{std::string{text}};
  in.imbue(std::locale::classic());
  // A stream catches what its reading throws, `std::bad_alloc` among it, and only sets its bad bit, which would leave
  // 0 for the real. With the bit among its exceptions, it throws that again, and the load fails as it should.
  in.exceptions(std::ios::badbit);
  double real = 0;
  // libc++ also fails on a real too close to 0, which it has rounded like any other library.
  if (!(in >> real) && std::abs(real) > 1) return std::nullopt;
  return real;
}

/// Names the token at the front of `rest`.
std::string describe(std::string_view rest) {
  if (rest.empty()) return "the end of the file";
  for (const char* literal : {"true", "false", "null"}) {
    if (rest.starts_with(literal)) return literal;
  }
  const char first = rest.front();
  if (first == '"') return "a string";
  if (first == '[') return "an array";
  if (first == '{') return "an object";
  if (first == '-' || isDigit(first)) return "a number";
  const auto byte = static_cast<unsigned char>(first);
  return byte > ' ' && byte < 0x7F ? std::string{'\'', first, '\''} : "the byte " + std::to_string(byte);
}

/// The first quote, backslash or control character, or else `end`. Looks at eight bytes at a time.
char* skipPlainText(char* at, const char* end) {
  static_assert(std::endian::native == std::endian::little);
  constexpr std::uint64_t kEachByte = 0x0101010101010101;
  // Sets the top bit of the first byte that is below `bound`, and of none before it.
  const auto below = [](std::uint64_t bytes, std::uint8_t bound) {
    return (bytes - kEachByte * bound) & ~bytes & kEachByte * 0x80;
  };

  for (std::uint64_t bytes = 0; end - at >= 8; at += 8) {
    std::memcpy(&bytes, at, 8);
    const std::uint64_t stops =
        below(bytes, ' ') | below(bytes ^ kEachByte * '"', 1) | below(bytes ^ kEachByte * '\\', 1);
    if (stops != 0) return at + std::countr_zero(stops) / 8;
  }
  while (at < end && static_cast<unsigned char>(*at) >= ' ' && *at != '"' && *at != '\\') ++at;
  return at;
}

}  // namespace

std::optional<std::int64_t> parseInteger(std::string_view text) {
  std::int64_t integer = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return integer;
}

std::string quoted(std::string_view text, std::size_t longest) {
  constexpr std::string_view kMeanings = "\"\\\b\f\n\r\t";
  constexpr std::string_view kEscapes = "\"\\bfnrt";
  std::string out = "\"";
  std::size_t at = 0;
  for (Letter letter{}; at < text.size() && (letter = letterAt(text, at)).size <= longest - at; at += letter.size) {
    if (const std::size_t index = kMeanings.find(text[at]); index != std::string_view::npos) {
      out += {'\\', kEscapes[index]};
    } else {
      appendShown(out, text, at, letter);
    }
  }
  return out + (at < text.size() ? "\"..." : "\"");
}

JsonReader::JsonReader(std::string& text)
    : begin_(text.data()),
      next_(text.data()),
      end_(text.data() + text.size()),
      validEnd_(text.data() + findInvalidUtf8(text)),
      line_{1, next_},
      token_{line_, next_} {}

char JsonReader::peek() {
  // A line ends in LF, CRLF or a lone CR.
  for (; *next_ == ' ' || *next_ == '\n' || *next_ == '\t' || *next_ == '\r'; ++next_) {
    if (*next_ == '\n' || (*next_ == '\r' && next_[1] != '\n')) line_ = {line_.number + 1, next_ + 1};
  }
  token_ = {line_, next_};
  return *next_;
}

void JsonReader::fail(const std::string& what) const {
  throw JsonError{token_.line.number, static_cast<std::size_t>(token_.at - token_.line.start) + 1, what};
}

void JsonReader::failAt(const char* at, const std::string& what) {
  token_.at = at;
  fail(what);
}

void JsonReader::failExpected(const char* what) const {
  fail(std::string{"expected "} + what + ", found " +
       describe({token_.at, static_cast<std::size_t>(end_ - token_.at)}));
}

void JsonReader::expect(char symbol, const char* what) {
  if (peek() != symbol) failExpected(what);
  ++next_;
}

void JsonReader::expectEnd() {
  peek();
  if (next_ != end_) failExpected("the end of the file");
}

void JsonReader::limitMemory(std::size_t timesText, std::size_t beyond) {
  const auto textSize = static_cast<std::size_t>(end_ - begin_);
  timesText_ = timesText;
  memoryLeft_ = textSize > (SIZE_MAX - beyond) / timesText ? SIZE_MAX : timesText * textSize + beyond;
}

void JsonReader::failMemory() const {
  fail("the table would take more than " + std::to_string(timesText_) + " times the file's " +
       std::to_string(end_ - begin_) + " bytes of memory");
}

void JsonReader::beginArray() {
  expect('[', "an array");
  justOpened_ = true;
}

void JsonReader::beginObject() {
  expect('{', "an object");
  justOpened_ = true;
}

bool JsonReader::nextMember(char closer) {
  const bool isFirst = std::exchange(justOpened_, false);
  if (peek() == closer) {
    ++next_;
    return false;
  }
  if (!isFirst) expect(',', closer == ']' ? "',' or ']'" : "',' or '}'");
  peek();
  return true;
}

bool JsonReader::skipEmptyArray() {
  if (peek() != '[' || next_[1 + std::strspn(next_ + 1, " \n\t\r")] != ']') return false;
  beginArray();
  return !nextElement();
}

bool JsonReader::nextElement() { return nextMember(']'); }

std::optional<std::string_view> JsonReader::nextKey() {
  if (!nextMember('}')) return std::nullopt;
  const std::string_view key = readString();
  const Place place = token_;
  expect(':', "':'");
  token_ = place;  // a complaint about the key points at the key
  return key;
}

std::optional<std::int64_t> JsonReader::nextIntegerKey() {
  const auto key = nextKey();
  if (!key) return std::nullopt;
  const auto integer = parseInteger(*key);
  if (!integer) fail("expected an integer as key, found " + quoted(*key));
  // One spelling a number, so that "05" cannot stand for the row "5" unseen. The file's escapes are undone first, as
  // in any string: "\u0031" is the key 1, and where "1" is written too, the later of the two stands, as for any key
  // written twice.
  char buffer[20];  // as long as the lowest integer
  const std::string_view written{
      buffer, static_cast<std::size_t>(std::to_chars(buffer, std::end(buffer), *integer).ptr - buffer)};
  if (written != *key) fail("the key " + quoted(*key) + " must be written as " + std::string{written});
  return integer;
}

Number JsonReader::readNumber(const char* what, bool takesReals) {
  if (peek() != '-' && !isDigit(*next_)) failExpected(what);
  const auto skipDigits = [this] {
    if (!isDigit(*next_)) failAt(next_, "expected a digit");
    while (isDigit(*next_)) ++next_;
  };

  if (*next_ == '-') ++next_;
  if (*next_ == '0' && isDigit(next_[1])) fail("a number must not start with 0");
  skipDigits();
  const char* const integerEnd = next_;
  if (*next_ == '.') {
    ++next_;
    skipDigits();
  }
  if (*next_ == 'e' || *next_ == 'E') {
    ++next_;
    if (*next_ == '+' || *next_ == '-') ++next_;
    skipDigits();
  }

  const std::string_view text{token_.at, static_cast<std::size_t>(next_ - token_.at)};
  if (next_ == integerEnd) {
    if (const auto integer = parseInteger(text)) return *integer;
    if (!takesReals) fail("the integer does not fit in 64 bits");
  }
  if (const auto real = parseReal(text)) return *real;
  fail("the real is out of range");
}

Number JsonReader::readNumber() { return readNumber("a number", true); }

std::int64_t JsonReader::readInteger() {
  const Number number = readNumber("an integer", false);
  if (!std::holds_alternative<std::int64_t>(number)) fail("expected an integer, found a real");
  return std::get<std::int64_t>(number);
}

double JsonReader::readReal() {
  const Number number = readNumber();
  if (const auto* integer = std::get_if<std::int64_t>(&number)) {
    // The integer `-0` is 0, and the real keeps its sign.
    return *integer == 0 && *token_.at == '-' ? -0.0 : static_cast<double>(*integer);
  }
  return std::get<double>(number);
}

std::string_view JsonReader::readString() {
  expect('"', "a string");
  char* const begin = next_;
  char* in = skipPlainText(begin, validEnd_);
  char* out = in;
  while (in < validEnd_ && *in == '\\') {
    unescape(in, out);
    const auto length = static_cast<std::size_t>(skipPlainText(in, validEnd_) - in);
    std::memmove(out, in, length);
    in += length;
    out += length;
  }
  if (in == end_) fail("the string never ends");
  if (in >= validEnd_) failAt(in, "invalid UTF-8");
  if (*in != '"') failAt(in, "control character in a string");
  next_ = in + 1;
  return {begin, static_cast<std::size_t>(out - begin)};
}

/// An escape is never shorter than what it stands for, so `out` cannot overtake `in`.
void JsonReader::unescape(char*& in, char*& out) {
  constexpr std::string_view kEscapes = "\"\\/bfnrt";
  constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
  if (const std::size_t index = kEscapes.find(in[1]); index != std::string_view::npos) {
    *out++ = kMeanings[index];
    in += 2;
    return;
  }

  const char* const start = in;
  char32_t code = readCodeUnit(in);
  if (code >= 0xD800 && code <= 0xDFFF) {
    const char32_t low = code < 0xDC00 && *in == '\\' && in[1] == 'u' ? readCodeUnit(in) : 0;
    if (low < 0xDC00 || low > 0xDFFF) failAt(start, "half of a surrogate pair");
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  out = writeUtf8(code, out);
}

char32_t JsonReader::readCodeUnit(char*& in) {
  constexpr std::ptrdiff_t kLength = 6;  // backslash, u and four digits
  std::uint16_t unit = 0;
  if (end_ - in < kLength || in[1] != 'u' || std::from_chars(in + 2, in + kLength, unit, 16).ptr != in + kLength) {
    failAt(in, "invalid escape");
  }
  in += kLength;
  return unit;
}

Value JsonReader::readValue(int depth) {
  if (peek() == '"') return Value{readString()};
  if (*next_ != '[') {
    return std::visit([](auto number) { return Value{number}; }, readNumber("a number, a string or an array", false));
  }
  if (depth == kDeepestValue) fail("arrays are nested more than " + std::to_string(kDeepestValue) + " deep");
  Value::List list;
  beginArray();
  while (nextElement()) {
    makeRoom(list);
    list.push_back(readValue(depth + 1));
  }
  return Value{std::move(list)};
}

}  // namespace korvath::config::detail
