#include <cstdint>
#include <cstdlib>
#include <string>

#include "korvath/config/Table.h"

// The input is a line with a module's path, and then its data file. The file is refused with a `TableError`, or it
// gives a table in which every row has every column.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvath::config;

  const std::string input{data, data + size};
  const std::string path = input.substr(0, input.find('\n'));
  const Module* module = Module::find(path);
  if (!module) return 0;
  try {
    const auto table = AnyTable::parse(*module, input.substr(path.size()));
    for (const std::int64_t key : table->keys()) {
      for (const detail::Column& column : detail::rowType(*module).columns) {
        if (!table->field(key, column.name) && !column.type->isMap) std::abort();
      }
    }
  } catch (const TableError&) {
    return 0;
  }
  return 0;
}
