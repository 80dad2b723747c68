#include "Checks.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "Builtins.h"
#include "CppNames.h"

namespace schemac {
namespace {

constexpr std::int64_t kLastOpcode = 65535;
constexpr std::string_view kTwinSuffix = "_hw";

/// The folder that a declaration's file must lie in; the build knows from it what will be generated.
std::string homeOf(Kind kind) {
  if (kind == Kind::Message) return "messages";
  return kind == Kind::Record ? "records" : "tables";
}

std::string lowerCase(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

/// Whether a type of this name may stand in some place.
using MayStand = std::function<bool(const std::string& name)>;

class Checker {
 public:
  Checker(const Catalogue& catalogue, Diagnostics& diagnostics) : catalogue_(catalogue), diagnostics_(diagnostics) {}

  void run() {
    for (const Declaration* declaration : catalogue_.all()) {
      checkHead(*declaration);
      checkFieldNames(*declaration);
      checkTypes(*declaration);
    }
    catalogue_.inDependencyOrder(catalogue_.all(), [&](const Declarations& cycle) { reportCycle(cycle); });
    for (const SchemaFile& file : catalogue_.files()) {
      checkFileName(file);
      if (!file.declarations.empty() && !travels(file.declarations.front().kind)) checkIncludes(file);
    }
  }

 private:
  void checkHead(const Declaration& declaration) {
    const std::string& name = declaration.name;
    const Location& where = declaration.location;
    if (const Declaration* first = catalogue_.find(name); first != &declaration) {
      error(where, quote(name) + " is declared twice; first at " + describe(first->location));
    }
    if (kWireTypes.contains(name) || kCellTypes.contains(name) || kContainers.contains(name)) {
      error(where, quote(name) + " is the name of a built-in type");
    } else if (isReservedInCpp(name) || isReservedByLibrary(name)) {
      error(where, quote(name) + " is taken in the generated code");
    } else if (isReservedForCompilers(name)) {
      refuseReserved(where, name);
    }
    if (const std::string home = homeOf(declaration.kind);
        std::filesystem::path{where.file}.parent_path().stem() != home) {
      error(where, quote(name) + " belongs in a file under " + quote(home));
    }
    if ((declaration.kind == Kind::Tuple || declaration.kind == Kind::Table) && declaration.fields.empty()) {
      error(where, quote(name) + " needs at least one field");
    }
    if (declaration.kind != Kind::Message) return;

    const std::string opcode = "opcode " + std::to_string(declaration.opcode);
    if (declaration.opcode > kLastOpcode) error(where, opcode + " does not fit in 16 bits");
    if (const auto [first, isNew] = opcodes_.emplace(declaration.opcode, &declaration); !isNew) {
      error(where, opcode + " is used twice; first by " + quote(first->second->name) + " at " +
                       describe(first->second->location));
    }
  }

  /// The other members of the generated struct, and the names that a field would hide from them.
  std::set<std::string> namesTakenIn(const Declaration& holder) const {
    std::set<std::string> names{holder.name};
    for (const Declaration* used : catalogue_.usedBy(holder)) names.insert(used->name);
    if (travels(holder.kind)) {
      names.insert({"opcode", "encode", "decode", "ByteBuffer", "bytebuffer", "readRecords", "writeRecords", "wireSize",
                    "encodeFixed", "decodeFixed"});
    } else {
      names.insert({"Number", "TextId", "Value"});
    }
    if (holder.kind == Kind::Table) names.insert({"key", "kModule", "Family", "Module"});
    return names;
  }

  void checkFieldNames(const Declaration& holder) {
    const std::set<std::string> taken = namesTakenIn(holder);
    std::map<std::string, Location> seen;
    for (const Field& field : holder.fields) {
      std::vector<std::string> names = field.name.names();
      if (field.name.isFamily()) names.push_back(field.name.familyName());
      for (const std::string& name : names) {
        if (taken.contains(name)) error(field.location, quote(name) + " is taken in the generated code");
        if (isReservedForCompilers(name)) refuseReserved(field.location, name);
        if (const auto [first, isNew] = seen.emplace(memberName(name), field.location); !isNew) {
          error(field.location, "field " + quote(name) + " is declared twice; first at " + describe(first->second));
        }
      }
    }

    for (const Field& field : holder.fields) {
      if (holder.kind != Kind::Table || field.type.name != "TextId") continue;
      for (const std::string& name : field.name.names()) {
        const std::string source = name.substr(0, name.size() - kTwinSuffix.size());
        if (!name.ends_with(kTwinSuffix) || !seen.contains(memberName(source))) {
          error(field.location, "the twin " + quote(name) + " must be named after its source column, with '_hw' added");
        }
      }
    }
  }

  void checkTypes(const Declaration& holder) {
    if (holder.kind == Kind::Alias) checkCellType(holder.target);
    bool mayHaveEnded = false;
    for (const Field& field : holder.fields) {
      const Type& type = field.type;
      if (travels(holder.kind)) {
        checkWireType(type);
      } else if (holder.kind == Kind::Tuple && catalogue_.isOmissible(type)) {
        checkCellType(type.arguments[0]);
        mayHaveEnded = true;
      } else if (holder.kind == Kind::Table && type.name == "map" && holder.fields.size() == 1 &&
                 !field.name.isFamily()) {
        checkMap(type);
      } else {
        checkCellType(type);
        if (mayHaveEnded) error(field.location, "an element after an optional one must be optional too");
      }
    }
  }

  void checkWireType(const Type& type) {
    if (type.name == "list") {
      if (!hasArguments(type, 1)) return;
      const Type& element = type.arguments[0];
      const std::string plainList = (element.name == "String" ? "Str" : element.name) + "List";
      if (kWireTypes.contains(plainList)) {
        error(type.location, "list<> is for records; write " + quote(plainList));
      } else {
        checkPlain(element, "a record",
                   [this](const std::string& name) { return catalogue_.declares(name, Kind::Record); });
      }
    } else {
      checkPlain(type, "a wire type or a record", [this](const std::string& name) {
        return kWireTypes.contains(name) || catalogue_.declares(name, Kind::Record);
      });
    }
  }

  void checkCellType(const Type& type) {
    if (type.name == "list") {
      if (hasArguments(type, 1)) checkCellType(type.arguments[0]);
    } else if (type.name == "optional") {
      if (!hasArguments(type, 1)) return;
      checkPlain(type.arguments[0], "a tuple",
                 [this](const std::string& name) { return catalogue_.declares(name, Kind::Tuple); });
    } else if (type.name == "map") {
      error(type.location, "a map must be the only column of its table");
    } else {
      checkPlain(type, "a column type", [this](const std::string& name) {
        return kCellTypes.contains(name) || name == "list" || name == "optional" ||
               catalogue_.declares(name, Kind::Tuple) || catalogue_.declares(name, Kind::Alias);
      });
    }
  }

  void checkMap(const Type& type) {
    if (!hasArguments(type, 2)) return;
    const Type& key = type.arguments[0];
    checkPlain(key, "'int' or 'string'", [](const std::string& name) { return name == "int" || name == "string"; });
    checkCellType(type.arguments[1]);
  }

  /// A type without angle brackets, in a place where only `wanted`, the names that `mayStand` takes, may stand.
  void checkPlain(const Type& type, const std::string& wanted, const MayStand& mayStand) {
    if (mayStand(type.name)) {
      hasArguments(type, 0);
    } else {
      refuse(type, wanted, mayStand);
    }
  }

  /// A file's name becomes a part of names in C++.
  void checkFileName(const SchemaFile& file) {
    const std::string stem = std::filesystem::path{file.path}.stem().string();
    if (stem.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
      error({file.path}, "a file's name may hold only small letters, digits and '_'");
    }
  }

  /// Each table file becomes a header that includes those it uses, so none may lead back to itself.
  void checkIncludes(const SchemaFile& file) {
    std::set<std::string> reached;
    for (std::vector<std::string> open{file.path}; !open.empty();) {
      const std::string user = open.back();
      open.pop_back();
      for (const std::string& used : catalogue_.filesUsedBy(user)) {
        if (used == file.path) {
          return error({file.path}, "this file and " + user + " need each other's tuples; move those to a third file");
        }
        if (reached.insert(used).second) open.push_back(used);
      }
    }
  }

  void refuseReserved(const Location& where, const std::string& name) {
    error(where,
          quote(name) + " is reserved in C++, as is every name that starts with '_' and a capital or holds '__'");
  }

  void reportCycle(const Declarations& cycle) {
    std::string chain;
    for (const Declaration* link : cycle) chain += link->name + " -> ";
    const Declaration& first = *cycle.front();
    error(first.location, quote(first.name) + " holds itself: " + chain + first.name);
  }

  bool hasArguments(const Type& type, std::size_t count) {
    static const char* const kCounts[] = {"no type", "one type", "two types"};
    if (type.arguments.size() == count) return true;
    error(type.location, quote(type.name) + " takes " + kCounts[count] + " in angle brackets");
    return false;
  }

  /// An unknown type may be a slip for one that may stand there, but not for one that may not.
  void refuse(const Type& type, const std::string& wanted, const MayStand& mayStand) {
    std::vector<std::string> known;
    known.reserve(kWireTypes.size() + kCellTypes.size() + kContainers.size());
    for (const auto& builtin : kWireTypes) known.push_back(builtin.first);
    for (const auto* builtins : {&kCellTypes, &kContainers}) {
      for (const auto& builtin : *builtins) known.push_back(builtin.first);
    }
    for (const Declaration* declaration : catalogue_.all()) known.push_back(declaration->name);

    if (std::find(known.begin(), known.end(), type.name) != known.end()) {
      return error(type.location, "expected " + wanted + ", found " + quote(type.name));
    }
    const auto alike = std::find_if(known.begin(), known.end(), [&](const std::string& name) {
      return lowerCase(name) == lowerCase(type.name) && mayStand(name);
    });
    const std::string hint = alike == known.end() ? "" : "; did you mean " + quote(*alike) + "?";
    error(type.location, "unknown type " + quote(type.name) + hint);
  }

  void error(const Location& where, const std::string& what) { diagnostics_.error(where, what); }

  const Catalogue& catalogue_;
  Diagnostics& diagnostics_;
  std::map<std::int64_t, const Declaration*> opcodes_;
};

}  // namespace

void check(const Catalogue& catalogue, Diagnostics& diagnostics) { Checker{catalogue, diagnostics}.run(); }

}  // namespace schemac
