#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The syntax tree of the schema language: what the parser makes, the checks judge and the emitters read.

namespace schemac {

struct Location {
  std::string file;
  int line = 1;
  int column = 1;
};

/// The lines of a `///` comment, without the slashes.
using Doc = std::vector<std::string>;

/// A type as it is written: `UInt32`, `ItemInfo`, `list<ItemPair>`.
struct Type {
  std::string name;
  std::vector<Type> arguments;
  Location location;
};

/// How deep types may nest, counted through the aliases that they name: g++ takes about twice as long to compile the
/// generated code for each level more.
constexpr int kDeepestType = 16;

/// One name, or with braces a numbered family of names: `desc_{1..3}_hw`.
struct NamePattern {
  std::string prefix;
  std::vector<std::int64_t> numbers;
  std::string suffix;

  bool isFamily() const { return !numbers.empty(); }
  std::string member(std::int64_t number) const { return prefix + std::to_string(number) + suffix; }
  /// What a family as a whole is called: `desc_N_hw`.
  std::string familyName() const { return prefix + "N" + suffix; }

  std::vector<std::string> names() const {
    if (!isFamily()) return {prefix};
    std::vector<std::string> all;
    all.reserve(numbers.size());
    for (const std::int64_t number : numbers) all.push_back(member(number));
    return all;
  }
};

struct Field {
  Type type;
  NamePattern name;
  Doc doc;
  Location location;
};

enum class Kind { Message, Record, Tuple, Alias, Table };

/// Whether a declaration belongs to the wire protocol, and not to the tables.
inline bool travels(Kind kind) { return kind == Kind::Message || kind == Kind::Record; }

struct Declaration {
  Kind kind = Kind::Message;
  std::string name;
  Doc doc;
  Location location;
  std::vector<Field> fields;

  std::int64_t opcode = 0;  ///< of a message
  Type target;              ///< of an alias
  std::string folder;       ///< of a table's data file
  bool single = false;      ///< a table of one row without a key
  bool whole = true;        ///< false where a field could not be read, whose error is told
};

struct SchemaFile {
  std::string path;
  std::vector<Declaration> declarations;
};

}  // namespace schemac
