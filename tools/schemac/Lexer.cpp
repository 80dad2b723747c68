#include "Lexer.h"

#include <algorithm>
#include <utility>

namespace schemac {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kWordLetters = "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// Without the blanks around it, and without a last backslash, which in C++ would swallow the next line.
std::string docText(std::string_view text) {
  text = text.substr(0, text.find_last_not_of(" \t\r\\") + 1);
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

}  // namespace

std::vector<Token> tokenize(const std::string& path, std::string_view source) {
  std::vector<Token> tokens;
  Doc pendingDoc;
  Location here{path, 0, 1};

  for (std::size_t lineStart = 0; lineStart <= source.size();) {
    const std::size_t lineEnd = std::min(source.find('\n', lineStart), source.size());
    const std::string_view line = source.substr(lineStart, lineEnd - lineStart);
    const std::string_view code = line.substr(0, line.find("//"));
    const std::string_view comment = line.substr(code.size());
    lineStart = lineEnd + 1;
    ++here.line;

    std::size_t previousEnd = 0;
    for (std::size_t at = 0; (at = code.find_first_not_of(kBlanks, at)) != std::string_view::npos; at = previousEnd) {
      Token& token = tokens.emplace_back(frontToken(code.substr(at)));
      token.location = {path, here.line, static_cast<int>(at) + 1};
      token.glued = at != 0 && at == previousEnd;
      token.docAbove = std::exchange(pendingDoc, {});
      previousEnd = at + token.text.size();
    }
    if (comment.starts_with("///")) {
      (previousEnd == 0 ? pendingDoc : tokens.back().docBehind).push_back(docText(comment.substr(3)));
    }
    here.column = static_cast<int>(line.size()) + 1;
  }

  tokens.emplace_back().location = here;
  return tokens;
}

}  // namespace schemac
