#include <exception>
#include <iostream>

#include "Compiler.h"
#include "Utf8.h"

int main(int argc, char** argv) try {
  if (argc < 3) {
    std::cerr << "usage: schemac OUTPUT_FOLDER SCHEMA... (or @FILE, for the paths in FILE, one a line)\n";
    return 2;
  }
  std::vector<schemac::Source> sources;
  for (const std::string& path : schemac::schemaPaths({argv + 2, argv + argc})) {
    sources.push_back({path, schemac::readFile(path)});
  }

  const schemac::Result result = schemac::compile(sources);
  for (const std::string& error : result.errors) std::cerr << error << '\n';
  if (!result.errors.empty()) return 1;
  schemac::writeFiles(argv[1], result.files);
  return 0;
} catch (const schemac::PlacedError& failure) {
  // Escaped already, and placed as a schema's errors are.
  std::cerr << failure.what() << '\n';
  return 1;
} catch (const std::exception& failure) {
  // A file system's error gives its paths as they are.
  std::cerr << "schemac: " << schemac::escaped(failure.what()) << '\n';
  return 1;
}
