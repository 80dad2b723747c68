#include "Compiler.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "Checks.h"
#include "EmitTables.h"
#include "EmitWire.h"
#include "Parser.h"

namespace schemac {

Result compile(const std::vector<Source>& sources) {
  Diagnostics diagnostics;
  std::vector<SchemaFile> files;
  files.reserve(sources.size());
  for (const Source& source : sources) files.push_back(parse(source.path, source.text, diagnostics));
  const Catalogue catalogue{std::move(files)};
  check(catalogue, diagnostics);
  if (!diagnostics.errors().empty()) return {{}, diagnostics.errors()};

  Result result{emitWire(catalogue), {}};
  for (CppFile& file : emitTables(catalogue)) result.files.push_back(std::move(file));
  return result;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in{path, std::ios::binary};
  if (!in) throw std::runtime_error{"cannot read " + path.string()};
  return {std::istreambuf_iterator<char>{in}, {}};
}

void updateFile(const std::filesystem::path& path, const std::string& text) {
  if (std::filesystem::exists(path) && readFile(path) == text) return;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out{path, std::ios::binary};
  if (!(out << text).flush()) throw std::runtime_error{"cannot write " + path.string()};
}

}  // namespace schemac
