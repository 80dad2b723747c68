#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Schema.h"

namespace schemac {

using Declarations = std::vector<const Declaration*>;

/// All schema files of a run, and how their declarations refer to each other.
class Catalogue {
 public:
  explicit Catalogue(std::vector<SchemaFile> files);
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  const std::vector<SchemaFile>& files() const { return files_; }

  /// Every declaration, in the order written.
  const Declarations& all() const { return all_; }
  Declarations all(Kind kind) const;

  /// The first declaration of that name, or null; but of a message or table and a record, tuple or alias of one name,
  /// the second where some type names it.
  const Declaration* find(const std::string& name) const;

  /// Whether the declaration that `find` gives is of that kind.
  bool declares(const std::string& name, Kind kind) const;
  bool names(const Type& type, Kind kind) const { return declares(type.name, kind); }

  /// What a type stands for: where it names an alias, the type of that alias, through every alias that this names in
  /// turn; else the type itself. The checks of the tables' types and the tuples' reads ask this wherever they judge a
  /// type by its name or its kind, so that an alias is judged as its type wherever it stands; the wire has no aliases.
  /// An alias that leads back to itself, which is told as a cycle, stands for itself.
  const Type& resolve(const Type& type) const;
  /// The type that the alias of this name stands for, as `resolve` gives it; null where the name is of no alias, or of
  /// one that leads back to itself.
  const Type* aliased(const std::string& name) const;
  /// Whether the type, through its aliases, is a declaration of that kind.
  bool is(const Type& type, Kind kind) const { return names(resolve(type), kind); }
  /// Whether a tuple may end without an element of this type: an `optional<>` of a type that is no tuple, each
  /// through its aliases. An optional tuple is written `[]` instead.
  bool isOmissible(const Type& type) const;

  /// The declarations that the types inside `holder` name.
  Declarations usedBy(const Declaration& holder) const;

  /// The paths of the other files whose declarations the file at `path` uses.
  std::set<std::string> filesUsedBy(const std::string& path) const;

  /// `wanted`, reordered so that each stands behind those it uses. `onCycle` is told of every chain of declarations
  /// that leads back to its first.
  Declarations inDependencyOrder(const Declarations& wanted,
                                 const std::function<void(const Declarations&)>& onCycle = {}) const;

 private:
  std::vector<SchemaFile> files_;
  Declarations all_;
  std::map<std::string, const Declaration*> byName_;
  /// What each alias stands for, through the aliases that it names; null for one that leads back to itself.
  std::map<const Declaration*, const Type*> aliased_;
  /// A path given twice names two files.
  std::map<std::string, std::vector<const SchemaFile*>> filesByPath_;
};

}  // namespace schemac
