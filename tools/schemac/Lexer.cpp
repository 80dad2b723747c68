#include "Lexer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Utf8.h"

namespace schemac {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kWordLetters = "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// What ASCII shows as it is.
bool isPlainAscii(char byte) { return (byte >= ' ' && byte < 0x7F) || byte == '\t'; }

/// Without the blanks around it, and without what would end a line of C++ in a backslash, which would swallow the
/// next one: a backslash, or the trigraph `??/` that g++ still warns of.
std::string docText(std::string_view text) {
  for (std::size_t size = 0; size != text.size();) {
    size = text.size();
    text = text.substr(0, text.find_last_not_of(" \t\\") + 1);
    if (text.ends_with("?\?/")) text.remove_suffix(3);
  }
  return std::string{text.substr(std::min(text.find_first_not_of(kBlanks), text.size()))};
}

/// Two dots, or one character with all its UTF-8 bytes.
std::string_view frontSymbol(std::string_view text) {
  std::size_t size = text.starts_with("..") ? 2 : 1;
  while (size < text.size() && (text[size] & 0xC0) == 0x80) ++size;
  return text.substr(0, size);
}

/// The token at the front of `text`, which starts with no blank.
Token frontToken(std::string_view text) {
  Token token;
  token.text = text.substr(0, text.find_first_not_of(kWordLetters));
  if (token.text.empty()) {
    token.kind = Token::Kind::Symbol;
    token.text = frontSymbol(text);
  } else {
    token.kind = token.text.find_first_not_of(kDigits) == std::string::npos ? Token::Kind::Number : Token::Kind::Word;
  }
  return token;
}

/// As Unicode names it: `U+200B`.
std::string codePoint(char32_t code) {
  std::string hex = "U+";
  for (int shift = code > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4) hex += "0123456789ABCDEF"[code >> shift & 0xF];
  return hex;
}

/// Why a character may not stand in a schema, or nothing for one that may.
std::string refusal(Letter letter, char byte) {
  if (letter.code == kNoLetter) return "the byte " + escaped({&byte, 1}) + " is not UTF-8; save the schema as UTF-8";
  switch (unseen(letter.code)) {
    case Unseen::None:
      return "";
    case Unseen::Control:
      return codePoint(letter.code) + " is a control character, which may hide the text around it; delete it";
    case Unseen::Invisible:
      return codePoint(letter.code) + " shows nothing, so the schema would read otherwise than it compiles; delete it";
    case Unseen::Moving:
      return codePoint(letter.code) +
             " moves the text around it, so the schema would read otherwise than it compiles; delete it";
  }
  return "";
}

/// A line as it reads: without the characters that show nothing, move the text or are no UTF-8, each refused at its
/// place. Those are refused anywhere, comments included, since a `///` comment becomes a line of C++.
class ReadLine {
 public:
  ReadLine(std::string_view line, const Location& where, Diagnostics& diagnostics) {
    for (std::size_t at = 0; at < line.size();) {
      std::size_t plain = at;
      while (plain < line.size() && isPlainAscii(line[plain])) ++plain;
      text_ += line.substr(at, plain - at);
      if ((at = plain) == line.size()) break;
      const Letter letter = letterAt(line, at);
      const std::string why = refusal(letter, line[at]);
      if (why.empty()) {
        text_ += line.substr(at, letter.size);
      } else {
        // The first of a line shows where to look, and a file of junk gives no flood of errors.
        if (dropped_.empty()) diagnostics.error({where.file, where.line, static_cast<int>(at) + 1}, why);
        dropped_.emplace_back(text_.size(), at + letter.size - text_.size());
      }
      at += letter.size;
    }
  }

  const std::string& text() const { return text_; }

  /// The column at which the byte at `at` of `text()` stands in the line as it was written.
  int column(std::size_t at) const {
    const auto after = std::upper_bound(dropped_.begin(), dropped_.end(), at,
                                        [](std::size_t place, const auto& drop) { return place < drop.first; });
    return static_cast<int>(at + (after == dropped_.begin() ? 0 : std::prev(after)->second)) + 1;
  }

 private:
  std::string text_;
  /// Where in `text_` characters were dropped, with the bytes dropped up to there.
  std::vector<std::pair<std::size_t, std::size_t>> dropped_;
};

}  // namespace

std::vector<Token> tokenize(const std::string& path, std::string_view source, Diagnostics& diagnostics) {
  // Windows' editors may open a file with a byte order mark, which says no more than that it is UTF-8.
  if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());

  std::vector<Token> tokens;
  Doc pendingDoc;
  Location here{path, 0, 1};

  // A line ends in LF, CRLF or a lone CR, as it does for the C++ compilers, so that no text after a comment is taken
  // for a part of it here and for code there.
  for (std::size_t lineStart = 0; lineStart <= source.size();) {
    const std::size_t lineEnd = std::min(source.find_first_of("\r\n", lineStart), source.size());
    ++here.line;
    const ReadLine read{source.substr(lineStart, lineEnd - lineStart), here, diagnostics};
    lineStart = lineEnd + (source.substr(lineEnd, 2) == "\r\n" ? 2 : 1);

    const std::string_view line = read.text();
    const std::string_view code = line.substr(0, line.find("//"));
    const std::string_view comment = line.substr(code.size());
    std::size_t previousEnd = 0;
    for (std::size_t at = 0; (at = code.find_first_not_of(kBlanks, at)) != std::string_view::npos; at = previousEnd) {
      Token& token = tokens.emplace_back(frontToken(code.substr(at)));
      token.location = {path, here.line, read.column(at)};
      token.glued = at != 0 && at == previousEnd;
      token.docAbove = std::exchange(pendingDoc, {});
      previousEnd = at + token.text.size();
    }
    if (comment.starts_with("///")) {
      (previousEnd == 0 ? pendingDoc : tokens.back().docBehind).push_back(docText(comment.substr(3)));
    }
    here.column = read.column(line.size());
  }

  tokens.emplace_back().location = here;
  return tokens;
}

}  // namespace schemac
