#pragma once

#include <string>
#include <string_view>

#include "Diagnostics.h"
#include "Schema.h"

namespace schemac {

/// Reads one schema file. After a syntax error it goes on with the next declaration.
SchemaFile parse(const std::string& path, std::string_view source, Diagnostics& diagnostics);

}  // namespace schemac
