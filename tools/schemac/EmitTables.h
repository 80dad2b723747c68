#pragma once

#include <vector>

#include "Catalogue.h"
#include "CppFile.h"

namespace schemac {

/// The tuples, the rows and the list of all table modules.
std::vector<CppFile> emitTables(const Catalogue& catalogue);

}  // namespace schemac
