#include "korvath/net/Proto/RecordList.h"

#include <string>

namespace korvath::net::detail {

void throwTooManyRecords(std::size_t count) {
  throw WireError{"a list of " + std::to_string(count) + " records is too long for its UInt16 count"};
}

void Unbounded::append(ByteBuffer& bytebuffer, const std::uint8_t* bytes, std::size_t size) {
  std::uint8_t* const to = bytebuffer.room() < size ? bytebuffer.grow(bytebuffer.end_, size) : bytebuffer.end_;
  if (size != 0) std::memcpy(to, bytes, size);
  bytebuffer.end_ = to + size;
}

}  // namespace korvath::net::detail
