#pragma once

#include <vector>

#include "Catalogue.h"
#include "CppFile.h"

namespace schemac {

/// The records, the messages, the dispatch table, and the walk over all of them that the tests use.
std::vector<CppFile> emitWire(const Catalogue& catalogue);

}  // namespace schemac
