#pragma once

#include <vector>

// The test over every class is compiled once for each part of the classes (see EveryClassTest.cpp); what the parts
// count is added up by CatalogueTest.cpp.

namespace korvath::net {

/// The classes of a part and their fields, by kind.
struct Census {
  int classes = 0, withoutFields = 0, numbers = 0, strings = 0, plainLists = 0, embedded = 0, recordLists = 0;

  int fields() const { return numbers + strings + plainLists + embedded + recordLists; }

  Census& operator+=(const Census& part) {
    classes += part.classes;
    withoutFields += part.withoutFields;
    numbers += part.numbers;
    strings += part.strings;
    plainLists += part.plainLists;
    embedded += part.embedded;
    recordLists += part.recordLists;
    return *this;
  }
};

/// What one part counts, of its records and of its messages.
struct PartCensus {
  Census (*records)();
  Census (*messages)();
};

/// Each part adds itself here as the program starts.
inline std::vector<PartCensus>& partCensuses() {
  static std::vector<PartCensus> parts;
  return parts;
}

}  // namespace korvath::net
