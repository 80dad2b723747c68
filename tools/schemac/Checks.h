#pragma once

#include "Catalogue.h"
#include "Diagnostics.h"

namespace schemac {

/// Reports whatever parses but makes no sense. The emitters rely on a catalogue that has passed.
void check(const Catalogue& catalogue, Diagnostics& diagnostics);

}  // namespace schemac
