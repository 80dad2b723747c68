#include "korvath/net/Proto/RecordList.h"

#include <string>

namespace korvath::net::detail {

void throwTooManyRecords(std::size_t count) {
  throw WireError{"a list of " + std::to_string(count) + " records is too long for its UInt16 count"};
}

void Unbounded::append(ByteBuffer& bytebuffer, const std::uint8_t* bytes, std::size_t size) {
  if (bytebuffer.room() < size) [[unlikely]] {
    return appendGrowing(bytebuffer, bytes, size);
  }
  // The cursor moves first, so that the copy is the last call and no register needs saving.
  std::uint8_t* const to = bytebuffer.end_;
  bytebuffer.end_ = to + size;
  if (size != 0) std::memcpy(to, bytes, size);
}

void Unbounded::appendGrowing(ByteBuffer& bytebuffer, const std::uint8_t* bytes, std::size_t size) {
  bytebuffer.grow(bytebuffer.end_, size);
  append(bytebuffer, bytes, size);
}

}  // namespace korvath::net::detail
