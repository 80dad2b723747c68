/*
 * Turns a schema's tokens into declarations by recursive descent with one token of lookahead.
 * `parse` tokenizes the source, and `declarations` then reads one declaration after another up to
 * the `End` token, calling down to fields, types and names. All steps share one position, `next_`,
 * which only moves forward. A syntax error is reported and then thrown as `Abandoned` to the
 * nearest `recovering`, which skips to the next keyword at the start of a line, so one run can
 * report errors in several declarations.
 */
#include "Parser.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

#include "Lexer.h"

namespace schemac {
namespace {

constexpr std::int64_t kLargestFamily = 1000;

// `single` is a modifier, not a kind: it gives a table too, and `declaration` then demands the
// word `table` after it.
const std::map<std::string, Kind> kKeywords = {
    {"message", Kind::Message}, {"record", Kind::Record}, {"tuple", Kind::Tuple},
    {"alias", Kind::Alias},     {"table", Kind::Table},   {"single", Kind::Table},
};

void append(Doc& doc, const Doc& more) { doc.insert(doc.end(), more.begin(), more.end()); }

class Parser {
 public:
  Parser(std::vector<Token> tokens, Diagnostics& diagnostics) : tokens_(std::move(tokens)), diagnostics_(diagnostics) {}

  std::vector<Declaration> declarations() {
    // Comments make no tokens, so a file of comments alone ends here too. The error is reported
    // without a throw, since no `recovering` is around it.
    if (peek().kind == Token::Kind::End) diagnostics_.error({peek().location.file}, "the file declares nothing");
    std::vector<Declaration> all;
    while (peek().kind != Token::Kind::End) recovering([&] { declaration(all); });
    return all;
  }

 private:
  /// Unwinds out of a declaration whose error has been reported.
  struct Abandoned {};

  /// Runs a step; after an error in it, skips to the next declaration.
  template <class Step>
  void recovering(const Step& step) {
    // Skipping nothing is possible, where the error lies on a declaration's keyword; the loop in
    // `declarations` still advances, as `declaration` takes that keyword first.
    try {
      step();
    } catch (const Abandoned&) {
      while (peek().kind != Token::Kind::End && !atDeclaration()) take();
    }
  }

  void declaration(std::vector<Declaration>& all) {
    if (!kKeywords.contains(peek().text)) expected("'message', 'record', 'tuple', 'alias' or 'table'");
    Declaration result;
    const Token& keyword = take();
    result.kind = kKeywords.at(keyword.text);
    result.doc = keyword.docAbove;
    result.single = keyword.text == "single";
    if (result.single) expect("table");
    result.location = peek().location;
    const NamePattern name = namePattern(result.kind);

    if (result.kind == Kind::Message) {
      expect("=");
      result.opcode = number();
    } else if (result.kind == Kind::Table) {
      expect("in");
      result.folder = word("a folder");
      while (accept("/")) result.folder += "/" + word("a folder");
    }
    if (result.kind == Kind::Alias) {
      expect("=");
      result.target = type();
    } else {
      expect("{");
      append(result.doc, previous().docBehind);
      // A declaration with a broken field is kept, or all its users would be reported too.
      result.whole = false;
      // An error in a field stops here, so the declaration is still added below; one in its head
      // or in an alias's type drops it.
      recovering([&] {
        while (!accept("}")) result.fields.push_back(field(result.kind));
        result.whole = true;
      });
    }
    append(result.doc, previous().docBehind);

    // A family of tables becomes one declaration for each name, alike in all else.
    for (const std::string& each : name.names()) all.emplace_back(result).name = each;
  }

  Field field(Kind holder) {
    // Where a `}` is missing, the next declaration's keyword is refused as a field, so that
    // declaration is still read as its own.
    if (peek().kind != Token::Kind::Word || atDeclaration()) expected("a field or '}'");
    Field result;
    result.doc = peek().docAbove;
    result.type = type();
    result.location = peek().location;
    result.name = namePattern(holder);
    append(result.doc, previous().docBehind);
    return result;
  }

  Type type(int depth = 0) {
    // Bounds the recursion, so that deeply nested input cannot exhaust the stack.
    if (depth > kDeepestType)
      fail(peek().location, "types are nested more than " + std::to_string(kDeepestType) + " deep");
    Type result;
    result.location = peek().location;
    result.name = word("a type");
    if (accept("<")) {
      do result.arguments.push_back(type(depth + 1));
      while (accept(","));
      // The lexer gives `>>` as two symbols, so nested lists may close without a blank.
      expect(">");
    }
    return result;
  }

  /// Only tables and their columns come in families.
  NamePattern namePattern(Kind holder) {
    NamePattern result;
    // The lexer calls `2nd` a word, since not all of it is digits, so `word` alone would let it
    // through.
    if (peek().text.find_first_of("0123456789") == 0) expected("a name");
    result.prefix = word("a name");
    // In `record Foo{` the brace opens the body, glued or not, so only a table's names look for a
    // family.
    if (holder != Kind::Table || !peek().glued || !accept("{")) return result;
    do {
      const Location where = peek().location;
      const std::int64_t first = familyNumber();
      const std::int64_t last = accept("..") ? familyNumber() : first;
      if (last < first || last - first >= kLargestFamily) {
        fail(where, "a range must rise, and hold at most " + std::to_string(kLargestFamily) + " numbers");
      }
      // Each number makes a column, so it is the family that is bounded, not each range.
      if (static_cast<std::int64_t>(result.numbers.size()) + (last - first) >= kLargestFamily) {
        // The range adds `last - first + 1` numbers: after `1..600`, `601..1000` gives 600 + 399 =
        // 999 and fits, while `601..1001` gives 1000 and is refused.
        fail(where, "a family may hold at most " + std::to_string(kLargestFamily) + " numbers in all its ranges");
      }
      // Counting offsets keeps the loop from overflowing where `last` is the largest
      // `std::int64_t`.
      for (std::int64_t offset = 0; offset <= last - first; ++offset) result.numbers.push_back(first + offset);
    } while (accept(","));
    expect("}");
    // The blank in `table t_{1,2} in` keeps `in` from being taken as a suffix.
    if (peek().glued && peek().kind == Token::Kind::Word) result.suffix = take().text;
    return result;
  }

  /// A member's name spells its number as `std::to_string` does, so `lvl_{01}` would give `lvl_1`.
  std::int64_t familyNumber() {
    const std::string& text = peek().text;
    if (peek().kind == Token::Kind::Number && text.size() > 1 && text[0] == '0') {
      // Keeps at least one digit: `007` gives `7`, and `00` gives `0`.
      const std::string plain = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
      fail(peek().location, quote(text) + " would lose its leading zero in the members' names; write " + plain +
                                ", or declare each column by its name");
    }
    return number();
  }

  std::int64_t number() {
    if (peek().kind != Token::Kind::Number) expected("a number");
    const Token& token = take();
    std::int64_t value = 0;
    // The token holds digits alone, so the value is never negative and the only possible failure
    // is overflow.
    if (std::from_chars(token.text.data(), token.text.data() + token.text.size(), value).ec != std::errc{}) {
      fail(token.location, "the number " + token.text + " is too large");
    }
    return value;
  }

  std::string word(const std::string& role) {
    if (peek().kind != Token::Kind::Word) expected(role);
    return take().text;
  }

  bool accept(const std::string& text) {
    // `End` has an empty text, which no caller asks for, so it is never taken and `peek` stays
    // within the tokens.
    if (peek().text != text) return false;
    take();
    return true;
  }

  void expect(const std::string& text) {
    if (!accept(text)) expected(quote(text));
  }

  [[noreturn]] void expected(const std::string& what) {
    const std::string found = peek().kind == Token::Kind::End ? "the end of the file" : quote(peek().text);
    fail(peek().location, "expected " + what + ", found " + found);
  }

  [[noreturn]] void fail(const Location& where, const std::string& what) {
    diagnostics_.error(where, what);
    throw Abandoned{};
  }

  /// A field may be called `message` too, but never at the start of a line.
  bool atDeclaration() const { return peek().location.column == 1 && kKeywords.contains(peek().text); }

  const Token& peek() const { return tokens_[next_]; }
  // Valid only once a token has been taken.
  const Token& previous() const { return tokens_[next_ - 1]; }
  const Token& take() { return tokens_[next_++]; }

  std::vector<Token> tokens_;
  std::size_t next_ = 0;
  Diagnostics& diagnostics_;
};

}  // namespace

SchemaFile parse(const std::string& path, std::string_view source, Diagnostics& diagnostics) {
  return {path, Parser{tokenize(path, source, diagnostics), diagnostics}.declarations()};
}

}  // namespace schemac
