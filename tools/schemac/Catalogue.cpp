/*
 * Indexes the declarations of all schema files and answers how they refer to each other. The
 * constructor does the shared work: it lists the declarations, settles which one each name means,
 * and then follows the aliases to the types they stand for. The lookups and the walks over used
 * declarations read those indexes and change nothing. The indexes hold pointers into `files_`, so
 * that vector and its declarations must stay as they are once the constructor has filled them.
 */
#include "Catalogue.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace schemac {

Catalogue::Catalogue(std::vector<SchemaFile> files) : files_(std::move(files)) {
  std::set<std::string> held;
  const std::function<void(const Type&)> hold = [&](const Type& type) {
    held.insert(type.name);
    for (const Type& argument : type.arguments) hold(argument);
  };
  for (const SchemaFile& file : files_) {
    for (const Declaration& declaration : file.declarations) {
      all_.push_back(&declaration);
      // `emplace` leaves an existing entry alone, so the first declaration of a name stands until
      // the loop below may replace it.
      byName_.emplace(declaration.name, &declaration);
      hold(declaration.target);
      for (const Field& field : declaration.fields) hold(field.type);
    }
    filesByPath_[file.path].push_back(&file);
  }
  // Of a name declared twice, the one that the others hold stands, so that they are not blamed for the other, which
  // is then told that its name is taken.
  const auto mayBeHeld = [](Kind kind) { return kind == Kind::Record || kind == Kind::Tuple || kind == Kind::Alias; };
  // With a table `Item`, then a record `Item`, and a field of type `Item`, the entry moves to the
  // record; a tuple `Item` after that changes nothing. This must be settled before the aliases are
  // followed, as that goes through `find`.
  for (const Declaration* declaration : all_) {
    const Declaration*& named = byName_.at(declaration->name);
    if (mayBeHeld(declaration->kind) && !mayBeHeld(named->kind) && held.contains(declaration->name)) {
      named = declaration;
    }
  }
  // Each alias once, along its chain, so that a long chain takes time in proportion to its length.
  for (const Declaration* alias : all_) {
    if (alias->kind != Kind::Alias || aliased_.contains(alias)) continue;
    Declarations chain;
    std::set<const Declaration*> onChain;
    // Stays null when the chain meets one of its own links again, so every alias on it, or leading
    // into it, is entered as null.
    const Type* standsFor = nullptr;
    for (const Declaration* link = alias;;) {
      if (const auto known = aliased_.find(link); known != aliased_.end()) {
        standsFor = known->second;
        break;
      }
      if (!onChain.insert(link).second) break;
      chain.push_back(link);
      const Declaration* next = find(link->target.name);
      if (!next || next->kind != Kind::Alias) {
        // Given `A = B` and `B = list<int>`, the chain is A, B and both get B's target. Only the
        // outer name is followed: aliases among the arguments stay as written.
        standsFor = &link->target;
        break;
      }
      link = next;
    }
    for (const Declaration* link : chain) aliased_.emplace(link, standsFor);
  }
}

Declarations Catalogue::all(Kind kind) const {
  Declarations some;
  std::copy_if(all_.begin(), all_.end(), std::back_inserter(some),
               [&](const auto* each) { return each->kind == kind; });
  return some;
}

const Declaration* Catalogue::find(const std::string& name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

bool Catalogue::declares(const std::string& name, Kind kind) const {
  const Declaration* named = find(name);
  return named && named->kind == kind;
}

// Without an alias to follow, this returns the very object passed in, so the result may not
// outlive the argument. `checkOptional` compares the addresses to tell whether an alias was
// followed.
const Type& Catalogue::resolve(const Type& type) const {
  const Type* standsFor = aliased(type.name);
  return standsFor ? *standsFor : type;
}

const Type* Catalogue::aliased(const std::string& name) const {
  const Declaration* named = find(name);
  // `at` finds an entry for any alias, since the constructor enters those without end too, as
  // null.
  return named && named->kind == Kind::Alias ? aliased_.at(named) : nullptr;
}

bool Catalogue::isOmissible(const Type& type) const {
  const Type& optional = resolve(type);
  return optional.name == "optional" && optional.arguments.size() == 1 && !is(optional.arguments[0], Kind::Tuple);
}

Declarations Catalogue::usedBy(const Declaration& holder) const {
  Declarations used;
  std::set<const Declaration*> seen;
  // Types nest only a few deep, as the parser allows.
  const std::function<void(const Type&)> collect = [&](const Type& type) {
    const Declaration* named = find(type.name);
    // Built-in names that nothing declares give null and are skipped. A holder that names itself
    // is kept, which is how `inDependencyOrder` notices a cycle of one.
    if (named && seen.insert(named).second) used.push_back(named);
    for (const Type& argument : type.arguments) collect(argument);
  };
  collect(holder.target);
  for (const Field& field : holder.fields) collect(field.type);
  return used;
}

std::set<std::string> Catalogue::filesUsedBy(const std::string& path) const {
  std::set<std::string> paths;
  const auto files = filesByPath_.find(path);
  if (files == filesByPath_.end()) return paths;
  for (const SchemaFile* file : files->second) {
    for (const Declaration& holder : file->declarations) {
      for (const Declaration* used : usedBy(holder)) paths.insert(used->location.file);
    }
  }
  paths.erase(path);
  return paths;
}

Declarations Catalogue::inDependencyOrder(const Declarations& wanted,
                                          const std::function<void(const Declarations&)>& onCycle) const {
  std::set<const Declaration*> waiting{wanted.begin(), wanted.end()};
  Declarations ordered;
  // The declarations being placed, each with those it uses and how many of those it has placed. A schema can chain
  // more records than the stack would take calls, so the chain is kept here.
  struct Placing {
    const Declaration* declaration;
    Declarations used;
    std::size_t next = 0;
  };
  std::vector<Placing> chain;
  std::map<const Declaration*, std::size_t> placeInChain;
  const auto start = [&](const Declaration* declaration) {
    // Asked before `waiting`, since a declaration on the chain has already left that set.
    if (const auto earlier = placeInChain.find(declaration); earlier != placeInChain.end() && onCycle) {
      Declarations cycle;
      for (std::size_t link = earlier->second; link < chain.size(); ++link) cycle.push_back(chain[link].declaration);
      onCycle(cycle);
    }
    // Skips what is already placed or was not in `wanted`, so a dependency that runs through an
    // unwanted declaration does not affect the order.
    if (waiting.erase(declaration) == 0) return;
    placeInChain.emplace(declaration, chain.size());
    chain.push_back({declaration, usedBy(*declaration)});
  };
  for (const Declaration* declaration : wanted) {
    start(declaration);
    while (!chain.empty()) {
      Placing& last = chain.back();
      if (last.next < last.used.size()) {
        // `next` moves on before the call, because `start` may grow `chain` and leave `last`
        // dangling; nothing may use `last` after it.
        start(last.used[last.next++]);
        continue;
      }
      // Reached once all it uses have been handled: if A uses B, B is pushed above A and finishes
      // first, giving B, A. In a cycle each wanted declaration still comes out once.
      ordered.push_back(last.declaration);
      placeInChain.erase(last.declaration);
      chain.pop_back();
    }
  }
  return ordered;
}

}  // namespace schemac
