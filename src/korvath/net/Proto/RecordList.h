#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "korvath/core/ByteBuffer.h"

// A list of records on the wire: a UInt16 count, then each record. Used by the generated codecs.

namespace korvath::net::detail {

[[noreturn]] void throwTooManyRecords(std::size_t count);

/// Encodes a record of numbers with its encoder inlined, even where the compiler would not choose to.
template <class Record>
[[gnu::always_inline, gnu::flatten]] inline void encodeInline(ByteBuffer& bytebuffer, const Record& record) {
  record.encode(bytebuffer);
}

template <class Record>
void writeRecords(ByteBuffer& bytebuffer, const std::vector<Record>& records) {
  if (records.size() > std::numeric_limits<std::uint16_t>::max()) throwTooManyRecords(records.size());
  bytebuffer.writeUInt16(static_cast<std::uint16_t>(records.size()));
  for (const Record& record : records) {
    if constexpr (std::is_trivially_copyable_v<Record>) {
      encodeInline(bytebuffer, record);
    } else {
      record.encode(bytebuffer);
    }
  }
}

/// Decodes a record of numbers in registers, so that its fields are stored once and not zeroed first. Its decoder
/// is inlined even where the compiler would not choose to.
template <class Record>
[[gnu::always_inline, gnu::flatten]] inline Record decoded(ByteBuffer& bytebuffer) {
  Record record;
  record.decode(bytebuffer);
  return record;
}

template <class Record>
void readRecords(ByteBuffer& bytebuffer, std::vector<Record>& records) {
  // The count is the peer's word. Beyond these bounds the list grows only as records really arrive.
  constexpr std::size_t kMostReserved = 256;
  constexpr std::size_t kMemoryPerWireByte = 12;  // an empty list: 2 bytes on the wire, 24 in memory

  std::size_t count = bytebuffer.readUInt16();
  records.clear();
  records.reserve(std::min({count, kMostReserved, bytebuffer.remaining() * kMemoryPerWireByte / sizeof(Record)}));
  for (; count != 0; --count) {
    if constexpr (std::is_trivially_copyable_v<Record>) {
      records.push_back(decoded<Record>(bytebuffer));
    } else {
      records.emplace_back().decode(bytebuffer);
    }
  }
}

}  // namespace korvath::net::detail
