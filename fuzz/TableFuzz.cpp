#include <cstdint>
#include <cstdlib>
#include <string>

#include "korvath/config/Table.h"

// The input is two bytes that choose a module, and its data file. The file is refused with a `TableError`, or it gives
// a table in which every row has every column.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvath::config;

  if (size < 2) return 0;
  const auto modules = Module::all();
  const Module& module = *modules[(data[0] * 256U + data[1]) % modules.size()];
  try {
    const auto table = AnyTable::parse(module, std::string{data + 2, data + size});
    for (const std::int64_t key : table->keys()) {
      for (const Column& column : module.columns) {
        if (!table->field(key, column.name) && !column.type->isMap) std::abort();
      }
    }
  } catch (const TableError&) {
    return 0;
  }
  return 0;
}
