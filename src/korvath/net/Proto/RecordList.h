#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "korvath/core/ByteBuffer.h"
#include "korvath/core/Hints.h"
#include "korvath/core/InPlace.h"

// A list of records on the wire: a UInt16 count, then each record. Used by the generated codecs.

namespace korvath::net::detail {

[[noreturn]] void throwTooManyRecords(std::size_t count);

/// A record of numbers alone, which always takes `wireSize()` bytes on the wire. The schema compiler gives it that
/// member in its header and a `static_assert` that the sizes of its fields add up to it, whether a list holds it or
/// not; where one does, also an `encodeFixed` and a `decodeFixed` over the cursors below, beside the loops over it.
template <class Record>
concept Fixed = requires {
  { Record::wireSize() } -> std::same_as<std::size_t>;
};

/// Reads numbers from bytes that the caller has made sure are there: no read is checked. Made for one record, whose
/// `decodeFixed` reads each field by its own type, and so moves exactly `wireSize()` bytes.
class UncheckedReader {
 public:
  explicit UncheckedReader(const std::uint8_t* at) : at_(at) {}

  template <WireNumber Number>
  KORVATH_ALWAYS_INLINE void read(Number& value) {
    std::memcpy(&value, at_, sizeof value);
    at_ += sizeof value;
  }

 private:
  const std::uint8_t* at_;
};

/// Writes numbers into bytes that the caller has made sure are there: no write is checked. Made for one record, as
/// `UncheckedReader` is.
class UncheckedWriter {
 public:
  explicit UncheckedWriter(std::uint8_t* at) : at_(at) {}

  template <WireNumber Number>
  KORVATH_ALWAYS_INLINE void write(Number value) {
    std::memcpy(at_, &value, sizeof value);
    at_ += sizeof value;
  }

 private:
  std::uint8_t* at_;
};

/// Encodes records of numbers into the bytes at `to`, which are there, each by a cursor of its own. `to` may be taken
/// to reach nothing else the loop sees: it points into bytes just claimed from a `ByteBuffer`, and the records lie in
/// a vector of their own. The cursor then lives in registers, and no write checks for room. Inlined, the promise would
/// be lost with g++, so it stays a call of its own.
template <Fixed Record>
KORVATH_CACHE_LINE_ALIGNED KORVATH_NOINLINE KORVATH_FLATTEN void encodeWhole(std::uint8_t* KORVATH_NOALIAS to,
                                                                             const Record* first, const Record* last) {
  for (; first != last; ++first, to += Record::wireSize()) {
    if constexpr (korvath::detail::kEncodeRecordFromCopy) {
      const Record copy = *first;
      encodeFixed(UncheckedWriter{to}, copy);
    } else {
      encodeFixed(UncheckedWriter{to}, *first);
    }
  }
}

template <class Record>
KORVATH_CACHE_LINE_ALIGNED void writeRecords(ByteBuffer& bytebuffer, const std::vector<Record>& records) {
  if (records.size() > std::numeric_limits<std::uint16_t>::max()) throwTooManyRecords(records.size());
  bytebuffer.writeUInt16(static_cast<std::uint16_t>(records.size()));
  if constexpr (Fixed<Record>) {
    const std::span<std::uint8_t> room = bytebuffer.extend(records.size() * Record::wireSize());
    encodeWhole(room.data(), records.data(), records.data() + records.size());
  } else {
    for (const Record& record : records) record.encode(bytebuffer);
  }
}

/// Decodes a record of numbers where it lies, in registers, so that its fields are stored once and not zeroed first.
template <Fixed Record>
struct DecodeWhole {
  Record operator()(const std::uint8_t* at) const {
    Record record;
    decodeFixed(UncheckedReader{at}, record);
    return record;
  }
};

/// Walks a list of records of numbers that is there whole.
template <Fixed Record>
using WholeRecords = korvath::detail::InPlace<Record, Record::wireSize(), DecodeWhole<Record>>;

/// The count is the peer's word: the memory that a list takes is bounded by the bytes that really arrive.
inline constexpr std::size_t kMostReserved = 256;
inline constexpr std::size_t kMemoryPerWireByte = 12;  // an empty list: 2 bytes on the wire, 24 in memory

/// Reserves room for `size` records with the whole of `reserve` inlined; clang would call it, for a list of two.
template <class Record>
KORVATH_FLATTEN KORVATH_ALWAYS_INLINE void reserveInline(std::vector<Record>& records, std::size_t size) {
  records.reserve(size);
}

template <class Record>
KORVATH_CACHE_LINE_ALIGNED void readRecords(ByteBuffer& bytebuffer, std::vector<Record>& records) {
  std::size_t count = bytebuffer.readUInt16();
  // Beyond these bounds the list grows only as records arrive.
  records.clear();
  // Compared as a product, so that only a list longer than its bytes needs a division.
  std::size_t reserved = std::min(count, kMostReserved);
  if (reserved * sizeof(Record) > bytebuffer.remaining() * kMemoryPerWireByte) [[unlikely]] {
    reserved = bytebuffer.remaining() * kMemoryPerWireByte / sizeof(Record);
  }
  reserveInline(records, reserved);
  for (; count != 0; --count) records.emplace_back().decode(bytebuffer);
}

/// Flattened, so that each record's decoder is inlined, where g++ 12 at -O2 would call it.
template <Fixed Record>
KORVATH_CACHE_LINE_ALIGNED KORVATH_FLATTEN void readRecords(ByteBuffer& bytebuffer, std::vector<Record>& records) {
  constexpr std::size_t kSize = Record::wireSize();
  static_assert(sizeof(Record) <= kSize * kMemoryPerWireByte);
  const std::size_t count = bytebuffer.readUInt16();
  // The records that are there whole are taken at once, and each is read without a check. If any is missing, the
  // next one's decoder refuses it at the field that is cut. Only a list that is cut needs a division to count them.
  const std::size_t whole = count * kSize <= bytebuffer.remaining() ? count : bytebuffer.remaining() / kSize;
  const std::uint8_t* const first = bytebuffer.take(whole * kSize).data();
  records = std::vector<Record>(WholeRecords<Record>{first, 0}, WholeRecords<Record>{first, whole});
  if (whole != count) [[unlikely]] {
    Record{}.decode(bytebuffer);
    bytebuffer.take(kSize);  // not reached: the record's fields take more bytes than are left
  }
}

}  // namespace korvath::net::detail
