#include "Checks.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "Builtins.h"
#include "CppFile.h"
#include "CppNames.h"

namespace schemac {
namespace {

constexpr std::int64_t kLastOpcode = 65535;
/// The most fields that a struct may hold in place, counting those of the records that it holds so. Records that
/// each hold the one below twice double it at each step, and g++ needs memory in proportion to build the struct's
/// initialisers: 56 MB for 16 such steps, 598 MB for 20, and more than 6 GB for 30. The shipped records hold at most
/// a few hundred.
constexpr std::size_t kMostFieldsInPlace = 65536;
/// The most unknown types of a run that are offered a near name: each search goes through every type of the schema,
/// so that past this, a schema of many unknown types would take time in proportion to the square of its size.
constexpr std::size_t kMostSuggestions = 100;
constexpr std::string_view kTwinSuffix = "_hw";

/// The folder that a declaration's file must lie in; the build knows from it what will be generated.
std::string homeOf(Kind kind) {
  if (kind == Kind::Message) return "messages";
  return kind == Kind::Record ? "records" : "tables";
}

/// The name of the folder that a file lies directly in, whole: `messages.old` is not `messages`.
std::string folderOf(const std::string& path) { return std::filesystem::path{path}.parent_path().filename().string(); }

bool isHome(const std::string& folder) { return folder == "messages" || folder == "records" || folder == "tables"; }

std::string kindName(Kind kind) {
  static const char* const kNames[] = {"message", "record", "tuple", "alias", "table"};
  return kNames[static_cast<int>(kind)];
}

std::string lowerCase(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

/// A type as the schema writes it: `list<ItemPair>`.
std::string spelt(const Type& type) {
  if (type.arguments.empty()) return type.name;
  std::vector<std::string> arguments;
  arguments.reserve(type.arguments.size());
  for (const Type& argument : type.arguments) arguments.push_back(spelt(argument));
  return type.name + "<" + join(arguments, ", ") + ">";
}

/// Whether a type of this name may stand in some place.
using MayStand = std::function<bool(const std::string& name)>;

/// Where a type stands, for what an error says of a type of the other side: of the wire, or of the tables.
enum class Place { Wire, ListOnWire, Cell, Tables };

/// How far apart two names are, case aside: two neighbouring letters swapped cost 1, as the commonest slip, and a
/// letter added, dropped or changed costs 2. (The optimal string alignment distance, over three rows.)
std::size_t distance(const std::string& typed, const std::string& known) {
  const std::string a = lowerCase(typed);
  const std::string b = lowerCase(known);
  std::vector<std::size_t> twoAbove(b.size() + 1), above(b.size() + 1), row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) above[j] = 2 * j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = 2 * i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      row[j] = std::min({above[j] + 2, row[j - 1] + 2, above[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 2)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], twoAbove[j - 2] + 1);
      }
    }
    std::swap(twoAbove, above);
    std::swap(above, row);
  }
  return above[b.size()];
}

/// The known names nearest to one that is not known, if near enough to be a slip for it: one that differs in case
/// alone, else one slip for a short name and two for a longer one.
std::vector<std::string> nearest(const std::string& typed, const std::set<std::string>& known,
                                 const MayStand& mayStand) {
  const std::size_t farthest = typed.size() <= 2 ? 0 : typed.size() <= 5 ? 2 : 4;
  std::size_t best = farthest + 1;
  std::vector<std::string> found;
  for (const std::string& name : known) {
    const std::size_t apart = name.size() > typed.size() ? name.size() - typed.size() : typed.size() - name.size();
    if (2 * apart > farthest || !mayStand(name)) continue;
    const std::size_t cost = distance(typed, name);
    if (cost < best) found.clear();
    if (cost <= std::min(best, farthest)) found.push_back(name);
    best = std::min(best, cost);
  }
  return found;
}

class Checker {
 public:
  Checker(const Catalogue& catalogue, Diagnostics& diagnostics) : catalogue_(catalogue), diagnostics_(diagnostics) {
    for (const SchemaFile& file : catalogue_.files()) {
      if (!file.declarations.empty() && file.declarations.front().kind == Kind::Message) {
        messageArrays_.emplace(messageArray(file.path), "the array of the messages of " + file.path);
      }
    }
    for (const Declaration* table : catalogue_.all(Kind::Table)) {
      columnArrays_.emplace(columnArray(*table), "the array of the columns of " + quote(table->name));
    }
    weighRecords();
    weighAliases();
  }

  void run() {
    for (const Declaration* declaration : catalogue_.all()) {
      checkHead(*declaration);
      checkDeclarationName(*declaration);
      checkMemberNames(*declaration);
      checkTwins(*declaration);
      checkTypes(*declaration);
      checkDepths(*declaration);
      checkFieldsInPlace(*declaration);
    }
    catalogue_.inDependencyOrder(catalogue_.all(), [&](const Declarations& cycle) { reportCycle(cycle); });
    const std::vector<const SchemaFile*> leadingBack = filesLeadingBack();
    for (std::size_t index = 0; index < catalogue_.files().size(); ++index) {
      const SchemaFile& file = catalogue_.files()[index];
      checkFolder(file);
      checkFileName(file);
      if (!file.declarations.empty() && !travels(file.declarations.front().kind) && leadingBack[index]) {
        error({file.path},
              "this file and " + leadingBack[index]->path + " need each other's tuples; move those to a third file");
      }
    }
    checkGeneratedFiles();
    checkDataFiles();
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
    }
    // A file in no such folder is refused once, by checkFolder.
    if (const std::string home = homeOf(declaration.kind);
        folderOf(where.file) != home && isHome(folderOf(where.file))) {
      error(where, quote(name) + " belongs in a file under " + quote(home));
    }
    // One whose only field is broken has been told of that field.
    if ((declaration.kind == Kind::Tuple || declaration.kind == Kind::Table) && declaration.fields.empty() &&
        declaration.whole) {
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

  /// A type's name is written as the schema writes it, in its namespace, beside the library's names and those of the
  /// other generated types.
  void checkDeclarationName(const Declaration& declaration) {
    const std::string& name = declaration.name;
    if (isReservedForCompilers(name)) return refuseReserved(declaration.location, name);
    std::string meets = meetsInCpp(name);
    if (meets.empty()) meets = meetsInLibrary(name, declaration.kind);
    if (meets.empty()) {
      const auto& arrays = travels(declaration.kind) ? messageArrays_ : columnArrays_;
      if (const auto found = arrays.find(name); found != arrays.end()) meets = found->second;
    }
    if (!meets.empty()) return error(declaration.location, quote(name) + " is taken in the generated code by " + meets);
    // g++'s -Wshadow warns of every local and parameter named like an alias in sight, and in C++, the library's and
    // a game's alike, those start with a small letter.
    if (declaration.kind == Kind::Alias && !std::isupper(static_cast<unsigned char>(name.front()))) {
      std::string capitalised = name;
      capitalised.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
      const bool unmet = meetsInCpp(capitalised).empty() && meetsInLibrary(capitalised, Kind::Alias).empty();
      const std::string mend = unmet ? "write " + quote(capitalised) : "start it with a capital";
      error(declaration.location,
            "an alias's name starts with a capital, since g++'s -Wshadow warns of a local or parameter of its name; " +
                mend);
    }
  }

  /// The declarations that the generated struct names in its own scope, where a member of that name would hide them;
  /// what else it names there, `StructNames` tells.
  std::map<std::string, std::string> declarationsBeside(const Declaration& holder) const {
    std::map<std::string, std::string> names{{holder.name, "the name of its " + kindName(holder.kind) + " itself"}};
    for (const Declaration* used : catalogue_.usedBy(holder)) {
      names.emplace(used->name, "the " + kindName(used->kind) + " " + quote(used->name) + " that it holds");
    }
    return names;
  }

  /// A member's name is checked as the generated code writes it, escaped, against whatever else its struct names.
  void checkMemberNames(const Declaration& holder) {
    const std::map<std::string, std::string> beside = declarationsBeside(holder);
    const StructNames inStruct{holder};
    std::map<std::string, Location> seen;
    for (const Field& field : holder.fields) {
      if (holder.kind == Kind::Tuple && &field - holder.fields.data() == kMostTupleElements) {
        error(field.location, "a tuple holds at most " + std::to_string(kMostTupleElements) +
                                  " elements, as clang folds over them in one expression");
      }
      std::vector<std::string> names = field.name.names();
      if (field.name.isFamily()) names.push_back(field.name.familyName());
      for (const std::string& name : names) {
        const std::string written = memberName(name);
        const std::string named =
            written == name ? quote(name) : quote(name) + ", written " + quote(written) + " in C++,";
        const std::string taken = named + " is taken in the generated code by ";
        if (isReservedForCompilers(written)) {
          refuseReserved(field.location, name);
        } else if (const std::string meets = meetsInCpp(written); !meets.empty()) {
          error(field.location, taken + meets);
        } else if (const auto found = beside.find(written); found != beside.end()) {
          error(field.location, taken + found->second);
        } else if (const std::string there = inStruct.meets(written); !there.empty()) {
          error(field.location, taken + there);
        }
        if (const auto [first, isNew] = seen.emplace(written, field.location); !isNew) {
          error(field.location, "field " + named + " is declared twice; first at " + describe(first->second));
        }
      }
    }
  }

  void checkTwins(const Declaration& holder) {
    if (holder.kind != Kind::Table) return;
    std::set<std::string> columns;
    for (const Field& field : holder.fields) {
      for (const std::string& name : field.name.names()) columns.insert(name);
    }
    for (const Field& field : holder.fields) {
      if (catalogue_.resolve(field.type).name != "TextId") continue;
      for (const std::string& name : field.name.names()) {
        if (!name.ends_with(kTwinSuffix) || !columns.contains(name.substr(0, name.size() - kTwinSuffix.size()))) {
          error(field.location, "the twin " + quote(name) + " must be named after its source column, with '_hw' added");
        }
      }
    }
  }

  void checkTypes(const Declaration& holder) {
    // An alias of a map is judged as a map where it stands: as the only column of its table, or not.
    if (holder.kind == Kind::Alias) {
      if (holder.target.name == "map") {
        checkMap(holder.target);
      } else if (catalogue_.resolve(holder.target).name != "map") {
        checkCellType(holder.target);
      }
    }
    bool mayHaveEnded = false;
    for (const Field& field : holder.fields) {
      const Type& type = field.type;
      if (travels(holder.kind)) {
        checkWireType(type);
      } else if (holder.kind == Kind::Tuple && catalogue_.isOmissible(type)) {
        // An alias's own type is judged where the alias is declared.
        if (type.name == "optional") checkOptional(type, true);
        mayHaveEnded = true;
      } else if (holder.kind == Kind::Table && catalogue_.resolve(type).name == "map" && holder.fields.size() == 1 &&
                 !field.name.isFamily()) {
        if (type.name == "map") checkMap(type);
      } else {
        checkCellType(type, holder.kind == Kind::Table);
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
      } else if (checkPlain(
                     element, "a record",
                     [this](const std::string& name) { return catalogue_.declares(name, Kind::Record); },
                     Place::ListOnWire) &&
                 takesNoBytes(*catalogue_.find(element.name))) {
        error(type.location, quote(element.name) +
                                 " takes no bytes on the wire, so a list of it would not be bounded by the bytes "
                                 "that arrive");
      }
    } else {
      checkPlain(
          type, "a wire type or a record",
          [this](const std::string& name) {
            return kWireTypes.contains(name) || name == "list" || catalogue_.declares(name, Kind::Record);
          },
          Place::Wire);
    }
  }

  /// A record with no fields, or with only records that take no bytes. A record that holds itself is refused anyway.
  bool takesNoBytes(const Declaration& record) const { return takingNoBytes_.contains(&record); }

  /// Finds which records take no bytes, and counts the fields that each holds in place: each record once, after those
  /// it holds, since records may hold each other many times over.
  void weighRecords() {
    for (const Declaration* record : catalogue_.inDependencyOrder(catalogue_.all(Kind::Record))) {
      if (std::all_of(record->fields.begin(), record->fields.end(), [&](const Field& field) {
            const Declaration* held = catalogue_.find(field.type.name);
            return held && takingNoBytes_.contains(held);
          })) {
        takingNoBytes_.insert(record);
      }
      fieldsInPlace_[record] = fieldsInPlace(*record);
    }
  }

  /// What a field's record holds in place; 0 for a field of any other type.
  std::size_t fieldsInPlace(const Field& field) const {
    const auto held = fieldsInPlace_.find(catalogue_.find(field.type.name));
    return held == fieldsInPlace_.end() ? 0 : held->second;
  }

  /// The fields that a struct holds in place, counting those of the records that it holds so, and not those in lists;
  /// at most one more than `kMostFieldsInPlace`, since records may hold each other many times over.
  std::size_t fieldsInPlace(const Declaration& holder) const {
    std::size_t count = 0;
    for (const Field& field : holder.fields) count = std::min(count + 1 + fieldsInPlace(field), kMostFieldsInPlace + 1);
    return count;
  }

  /// Told only of the struct where the count first goes beyond the bound, and not of those that hold it.
  void checkFieldsInPlace(const Declaration& holder) {
    if (!travels(holder.kind) || fieldsInPlace(holder) <= kMostFieldsInPlace) return;
    const auto beyond = [&](const Field& field) { return fieldsInPlace(field) > kMostFieldsInPlace; };
    if (std::any_of(holder.fields.begin(), holder.fields.end(), beyond)) return;
    error(holder.location, quote(holder.name) + " holds more than " + std::to_string(kMostFieldsInPlace) +
                               " fields, counting those of the records in it, which compilers cannot build in "
                               "reasonable memory; hold some of them in a list<>");
  }

  /// Finds how deep each alias's type nests, through the aliases that it names: each alias once, after those it names.
  /// One that leads back to itself, or to one that does, nests without end, and is told as a cycle.
  void weighAliases() {
    for (const Declaration* alias : catalogue_.inDependencyOrder(catalogue_.all(Kind::Alias))) {
      aliasDepths_[alias] = depthOf(alias->target);
    }
  }

  /// How deep a type nests, counting the levels of the aliases that it names; none where one of them nests without
  /// end, or is not yet weighed, which in dependency order means that it leads back to the alias being weighed.
  std::optional<int> depthOf(const Type& type) const {
    int deepest = 0;
    if (const Declaration* named = catalogue_.find(type.name); named && named->kind == Kind::Alias) {
      const auto weighed = aliasDepths_.find(named);
      if (weighed == aliasDepths_.end() || !weighed->second) return std::nullopt;
      deepest = *weighed->second;
    }
    for (const Type& argument : type.arguments) {
      const std::optional<int> below = depthOf(argument);
      if (!below) return std::nullopt;
      deepest = std::max(deepest, *below + 1);
    }
    return deepest;
  }

  /// The parser refuses a type written more than `kDeepestType` deep; one that goes deeper only through an alias is
  /// refused where that alias is named. The wire has no aliases.
  void checkDepths(const Declaration& holder) {
    if (travels(holder.kind)) return;
    if (holder.kind == Kind::Alias) checkDepth(holder.target);
    for (const Field& field : holder.fields) checkDepth(field.type);
  }

  /// Told once for each type as written, at the first alias in it that takes it too deep, and not where an alias too
  /// deep in itself, or without end, is named: that alias is told where it is declared. Whether it told, or found
  /// such an alias.
  bool checkDepth(const Type& type, int depth = 0) {
    if (const Declaration* named = catalogue_.find(type.name); named && named->kind == Kind::Alias) {
      const std::optional<int> own = aliasDepths_.at(named);
      if (!own || *own > kDeepestType) return true;
      if (depth + *own > kDeepestType) {
        error(type.location, "types are nested more than " + std::to_string(kDeepestType) +
                                 " deep: " + std::to_string(depth + *own) + " here, as " + quote(type.name) +
                                 " is nested " + std::to_string(*own) + " deep");
        return true;
      }
    }
    return std::any_of(type.arguments.begin(), type.arguments.end(),
                       [&](const Type& argument) { return checkDepth(argument, depth + 1); });
  }

  /// `column`: whether the type is a table's column, where a map may stand.
  void checkCellType(const Type& type, bool column = false) {
    if (type.name == "list") {
      if (hasArguments(type, 1)) checkCellType(type.arguments[0]);
    } else if (type.name == "optional") {
      checkOptional(type, false);
    } else if (type.name == "map") {
      error(type.location, "a map must be the only column of its table");
    } else if (const Type* standsFor = catalogue_.aliased(type.name); standsFor && standsFor->name == "map") {
      error(type.location,
            "a map must be the only column of its table: " + quote(type.name) + " is " + quote(spelt(*standsFor)));
    } else {
      checkPlain(
          type, "a column type",
          [this, column](const std::string& name) {
            return kCellTypes.contains(name) || name == "list" || name == "optional" || (column && name == "map") ||
                   catalogue_.declares(name, Kind::Tuple) || catalogue_.declares(name, Kind::Alias);
          },
          Place::Cell);
    }
  }

  void checkMap(const Type& type) {
    if (!hasArguments(type, 2)) return;
    const Type& key = type.arguments[0];
    checkPlain(key, "'int' or 'string'",
               throughAliases([](const std::string& name) { return name == "int" || name == "string"; }));
    checkCellType(type.arguments[1]);
  }

  /// `optional<T>`: `T` a tuple; or where it may be left out, at a tuple's end, any column type but a tuple. Either way
  /// no optional, which would read `[]` as none in one place and as present in another.
  void checkOptional(const Type& type, bool omissible) {
    if (!hasArguments(type, 1)) return;
    const Type& held = type.arguments[0];
    if (const Type& standsFor = catalogue_.resolve(held); standsFor.name == "optional") {
      const std::string alias = &standsFor == &held ? "" : ": " + quote(held.name) + " is " + quote(spelt(standsFor));
      error(held.location, "an optional<> holds no optional<>" + alias);
    } else if (omissible) {
      checkCellType(held);
    } else {
      checkPlain(held, "a tuple",
                 throughAliases([this](const std::string& name) { return catalogue_.declares(name, Kind::Tuple); }));
    }
  }

  /// `mayStand`, judging an alias's name as the type that it stands for.
  MayStand throughAliases(MayStand mayStand) const {
    return [this, mayStand = std::move(mayStand)](const std::string& name) {
      const Type* standsFor = catalogue_.aliased(name);
      return mayStand(standsFor ? standsFor->name : name);
    };
  }

  /// A type without angle brackets, in a place where only `wanted`, the names that `mayStand` takes, may stand.
  /// Whether it is one.
  bool checkPlain(const Type& type, const std::string& wanted, const MayStand& mayStand, Place place = Place::Tables) {
    if (mayStand(type.name)) return hasArguments(type, 0);
    refuse(type, wanted, mayStand, place);
    return false;
  }

  /// The build compiles the files of these folders alone, and not those of a folder inside them.
  void checkFolder(const SchemaFile& file) {
    const std::string folder = folderOf(file.path);
    if (isHome(folder)) return;
    error({file.path}, "this file lies in " + quote(folder) +
                           ", but a schema file must lie directly in 'messages', 'records' or 'tables', by what it "
                           "declares");
  }

  /// A file's name becomes a part of names in C++.
  void checkFileName(const SchemaFile& file) {
    const std::string stem = std::filesystem::path{file.path}.stem().string();
    if (stem.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
      error({file.path}, "a file's name may hold only small letters, digits and '_'");
    } else if (featureName(file.path).empty()) {
      error({file.path}, "a file's name needs a letter or a digit");
    }
  }

  /// Two schema files may not give one file, nor two that differ only in case, which are one on the file systems
  /// of macOS and Windows. Each pair is told once, at the later file.
  void checkGeneratedFiles() {
    std::map<std::string, std::pair<std::string, const SchemaFile*>> byFoldedPath;
    for (const SchemaFile& file : catalogue_.files()) {
      for (const std::string& path : generatedFiles(file)) {
        const auto [first, isNew] = byFoldedPath.emplace(lowerCase(path), std::pair{path, &file});
        if (isNew) continue;
        const auto& [firstPath, firstFile] = first->second;
        const std::string clash = firstPath == path
                                      ? "this file and " + firstFile->path + " would both be generated as " + path
                                      : describeCaseClash(path, firstFile->path, firstPath);
        error({file.path}, clash + "; rename one");
        break;
      }
    }
  }

  static std::string describeCaseClash(const std::string& path, const std::string& otherFile,
                                       const std::string& otherPath) {
    return "this file would be generated as " + path + ", and " + otherFile + " as " + otherPath +
           ", which are one file where case is ignored";
  }

  /// A table reads `<folder>/<name>.json`, so no two may differ only in case, as their files would be one where case
  /// is ignored. Tables of one name are refused as declared twice.
  void checkDataFiles() {
    std::map<std::string, const Declaration*> byFoldedPath;
    for (const Declaration* table : catalogue_.all(Kind::Table)) {
      const std::string path = table->folder + "/" + table->name;
      const auto [first, isNew] = byFoldedPath.emplace(lowerCase(path), table);
      const Declaration& other = *first->second;
      if (isNew || other.name == table->name) continue;
      error(table->location, quote(table->name) + " reads " + path + ".json, and " + quote(other.name) + " at " +
                                 describe(other.location) + " reads " + other.folder + "/" + other.name +
                                 ".json, which are one file where case is ignored; rename one");
    }
  }

  /// Each table file becomes a header that includes those it uses, so none may lead back to itself. For each file,
  /// one that uses it and that it leads back to, or null. Those that lead to each other are found all at once, as the
  /// strongly connected parts of the graph of files (by Tarjan's algorithm, with a stack of its own, as a schema can
  /// chain more files than the stack would take calls).
  std::vector<const SchemaFile*> filesLeadingBack() const {
    const std::vector<SchemaFile>& files = catalogue_.files();
    std::map<std::string, std::size_t> indexOf;
    for (std::size_t index = 0; index < files.size(); ++index) indexOf.emplace(files[index].path, index);
    std::vector<std::vector<std::size_t>> uses(files.size());
    for (std::size_t index = 0; index < files.size(); ++index) {
      for (const std::string& used : catalogue_.filesUsedBy(files[index].path)) uses[index].push_back(indexOf.at(used));
    }

    constexpr auto kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> reachedAt(files.size(), kNone);
    std::vector<std::size_t> lowest(files.size());
    std::vector<std::size_t> part(files.size(), kNone);
    std::vector<std::size_t> unplaced;
    std::vector<std::pair<std::size_t, std::size_t>> path;  // each file on it, with the next of those it uses
    std::size_t reached = 0;
    std::size_t parts = 0;
    const auto reach = [&](std::size_t file) {
      reachedAt[file] = lowest[file] = reached++;
      unplaced.push_back(file);
      path.emplace_back(file, 0);
    };
    for (std::size_t root = 0; root < files.size(); ++root) {
      if (reachedAt[root] == kNone) reach(root);
      while (!path.empty()) {
        const auto [file, next] = path.back();
        if (next < uses[file].size()) {
          ++path.back().second;
          const std::size_t used = uses[file][next];
          if (reachedAt[used] == kNone) {
            reach(used);
          } else if (part[used] == kNone) {
            lowest[file] = std::min(lowest[file], reachedAt[used]);
          }
          continue;
        }
        path.pop_back();
        if (!path.empty()) lowest[path.back().first] = std::min(lowest[path.back().first], lowest[file]);
        if (lowest[file] != reachedAt[file]) continue;
        for (std::size_t member = kNone; member != file;) {
          member = unplaced.back();
          unplaced.pop_back();
          part[member] = parts;
        }
        ++parts;
      }
    }

    std::vector<const SchemaFile*> leadingBack(files.size(), nullptr);
    for (std::size_t user = 0; user < files.size(); ++user) {
      for (const std::size_t used : uses[user]) {
        if (part[used] == part[user] && !leadingBack[used]) leadingBack[used] = &files[user];
      }
    }
    return leadingBack;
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

  /// A known type that may not stand there is told what it is, and what would stand there in its place; an unknown
  /// type may be a slip for one that may stand there, but not for one that may not.
  void refuse(const Type& type, const std::string& wanted, const MayStand& mayStand, Place place) {
    if (knownTypes_.empty()) {
      for (const auto& builtin : kWireTypes) knownTypes_.insert(builtin.first);
      for (const auto* builtins : {&kCellTypes, &kContainers}) {
        for (const auto& builtin : *builtins) knownTypes_.insert(builtin.first);
      }
      for (const Declaration* declaration : catalogue_.all()) knownTypes_.insert(declaration->name);
    }
    if (knownTypes_.contains(type.name)) {
      const std::string instead = inPlaceOf(type.name, place);
      return error(type.location, "expected " + wanted + ", found " + describeType(type.name, place) +
                                      (instead.empty() ? "" : "; ") + instead);
    }
    const std::vector<std::string> near =
        suggested_++ < kMostSuggestions ? nearest(type.name, knownTypes_, mayStand) : std::vector<std::string>{};
    std::string hint;
    for (std::size_t index = 0; index < near.size(); ++index) {
      hint += (index == 0 ? "; did you mean " : index + 1 == near.size() ? " or " : ", ") + quote(near[index]);
    }
    error(type.location, "unknown type " + quote(type.name) + hint + (hint.empty() ? "" : "?"));
  }

  /// A known type, with the side that it belongs to where that is not the side of the place.
  std::string describeType(const std::string& name, Place place) const {
    const bool onWire = place == Place::Wire || place == Place::ListOnWire;
    if (kWireTypes.contains(name)) return quote(name) + (onWire ? "" : ", a type of the wire");
    if (kCellTypes.contains(name) || name == "optional" || name == "map") {
      return quote(name) + (onWire ? ", a type of tables" : "");
    }
    const Declaration* declared = catalogue_.find(name);
    if (!declared) return quote(name);
    const Type* standsFor = catalogue_.aliased(name);
    return "the " + kindName(declared->kind) + " " + quote(name) +
           (standsFor ? ", which is " + quote(spelt(*standsFor)) : "");
  }

  /// What is written on this side for a type of the other, where one is.
  std::string inPlaceOf(const std::string& name, Place place) const {
    const Declaration* declared =
        kWireTypes.contains(name) || kCellTypes.contains(name) ? nullptr : catalogue_.find(name);
    const bool integer = name == "int" || name == "TextId";
    const bool real = name == "real" || name == "number";
    if (place == Place::Wire) {
      if (name == "string") return "a text on the wire is 'String'";
      if (integer) return "an integer on the wire gives its width: 'Int8' to 'Int64', or 'UInt8' to 'UInt64'";
      if (real) return "the wire carries no reals";
    } else if (place == Place::ListOnWire) {
      if (name == "string") return "a list of texts on the wire is 'StrList'";
      if (integer) {
        return "a list of integers on the wire gives their width: 'Int8List' to 'Int64List', or 'UInt8List' to "
               "'UInt32List'";
      }
      if (real) return "the wire carries no reals";
    } else if (place == Place::Cell) {
      if (name == "String") return "a text in a table is 'string'";
      if (name == "StrList") return "a list of texts in a table is 'list<string>'";
      if (kWireTypes.contains(name)) {
        return name.ends_with("List") ? "a list of integers in a table is 'list<int>'"
                                      : "an integer in a table is 'int'";
      }
      if (declared && travels(declared->kind)) return "a table holds tuples";
    }
    if (!declared || place == Place::Cell || place == Place::Tables) return "";
    if (declared->kind == Kind::Message) return "a message travels alone, and no field holds one";
    return travels(declared->kind) ? "" : "the wire holds records";
  }

  void error(const Location& where, const std::string& what) { diagnostics_.error(where, what); }

  const Catalogue& catalogue_;
  Diagnostics& diagnostics_;
  std::map<std::int64_t, const Declaration*> opcodes_;
  /// The names of every type, built in and declared, once one is refused.
  std::set<std::string> knownTypes_;
  /// How many unknown types have been searched for a near name.
  std::size_t suggested_ = 0;
  /// The arrays that the generated code declares in the namespaces of the types, with what they are.
  std::map<std::string, std::string> messageArrays_;
  std::map<std::string, std::string> columnArrays_;
  std::set<const Declaration*> takingNoBytes_;
  std::map<const Declaration*, std::size_t> fieldsInPlace_;
  /// How deep each alias's type nests; none for one that nests without end.
  std::map<const Declaration*, std::optional<int>> aliasDepths_;
};

}  // namespace

void check(const Catalogue& catalogue, Diagnostics& diagnostics) { Checker{catalogue, diagnostics}.run(); }

}  // namespace schemac
