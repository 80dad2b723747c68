/*
 * Formats and throws the error for an oversized list outside the templates that check the count.
 */
#include "korvath/net/Proto/RecordList.h"

#include <string>

namespace korvath::net::detail {

void throwTooManyRecords(std::size_t count) {
  throw WireError{"a list of " + std::to_string(count) + " records is too long for its UInt16 count"};
}

}  // namespace korvath::net::detail
