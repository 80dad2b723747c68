#include <exception>
#include <iostream>

#include "Compiler.h"

int main(int argc, char** argv) try {
  if (argc < 3) {
    std::cerr << "usage: schemac OUTPUT_FOLDER SCHEMA...\n";
    return 2;
  }
  std::vector<schemac::Source> sources;
  for (int i = 2; i < argc; ++i) sources.push_back({argv[i], schemac::readFile(argv[i])});

  const schemac::Result result = schemac::compile(sources);
  for (const std::string& error : result.errors) std::cerr << error << '\n';
  for (const schemac::CppFile& file : result.files) {
    schemac::updateFile(std::filesystem::path{argv[1]} / file.path(), file.text());
  }
  return result.errors.empty() ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << "schemac: " << failure.what() << '\n';
  return 1;
}
