#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "korvath/core/ByteBuffer.h"
#include "korvath/core/InPlace.h"

// A list of records on the wire: a UInt16 count, then each record. Used by the generated codecs.

namespace korvath::net::detail {

[[noreturn]] void throwTooManyRecords(std::size_t count);

/// The bytes that a record of numbers always takes on the wire, or 0 for a record whose size varies. The record's
/// source sets it, beside the one place where the loops over its lists are compiled.
template <class Record>
inline constexpr std::size_t kWireSize = 0;

/// Cursors with no end, that read from or write to bytes which the caller has made sure are there. The bound checks
/// of their numbers compare with the top of the address space, so once inlined they fold away. They own no bytes.
struct Unbounded {
  [[gnu::always_inline]] static ByteBuffer reader(const std::uint8_t* at) {
    ByteBuffer cursor;
    cursor.read_ = at;
    cursor.end_ = top();
    return cursor;
  }
  [[gnu::always_inline]] static ByteBuffer writer(std::uint8_t* to) {
    ByteBuffer cursor;
    cursor.end_ = to;
    cursor.limit_ = top();
    return cursor;
  }
  /// The top of the address space, which no position passes. The cast is the point: it tells the compiler that.
  [[gnu::always_inline]] static std::uint8_t* top() {
    return reinterpret_cast<std::uint8_t*>(~std::uintptr_t{0});  // NOLINT(performance-no-int-to-ptr)
  }
  static const std::uint8_t* readPosition(const ByteBuffer& cursor) { return cursor.read_; }
  static std::uint8_t* writePosition(const ByteBuffer& cursor) { return cursor.end_; }

  /// Moves `bytebuffer`'s cursor past `size` bytes, which must be there, and gives where they start.
  static const std::uint8_t* skip(ByteBuffer& bytebuffer, std::size_t size) {
    return std::exchange(bytebuffer.read_, bytebuffer.read_ + size);
  }
  /// Throws as a read of `size` bytes that are not there does.
  [[noreturn]] static void refuseCut(const ByteBuffer& bytebuffer, std::size_t size) { bytebuffer.throwCut(size); }
  /// Moves `bytebuffer`'s end past `size` more bytes, making room for them if need be, and gives where they start.
  static std::uint8_t* claim(ByteBuffer& bytebuffer, std::size_t size) {
    std::uint8_t* const at = bytebuffer.room() < size ? bytebuffer.grow(bytebuffer.end_, size) : bytebuffer.end_;
    bytebuffer.end_ = at + size;
    return at;
  }
};

/// Encodes a record of numbers with its encoder inlined, even where the compiler would not choose to.
template <class Record>
[[gnu::always_inline, gnu::flatten]] inline void encodeInline(ByteBuffer& bytebuffer, const Record& record) {
  record.encode(bytebuffer);
}

/// Decodes a record of numbers in registers, so that its fields are stored once and not zeroed first. Its decoder
/// is inlined even where the compiler would not choose to.
template <class Record>
[[gnu::always_inline, gnu::flatten]] inline Record decoded(ByteBuffer& bytebuffer) {
  Record record;
  record.decode(bytebuffer);
  return record;
}

/// With clang, a function that loops over a list starts at a cache line. Where it happened to lie, the speed of its
/// loop swung by up to a fifth with the size of unrelated code placed before it. With g++ the same came out mixed.
#ifdef __clang__
#define KORVATH_LIST_LOOP [[gnu::aligned(64)]]
#else
#define KORVATH_LIST_LOOP
#endif

/// clang moves neighbouring fields of a record together, in fewer and wider reads and writes, when it reads the record
/// whole before it writes any of it; g++ then shuffles the fields through vector registers, and does better with the
/// record where it lies.
#ifdef __clang__
inline constexpr bool kEncodeFromCopy = true;
#else
inline constexpr bool kEncodeFromCopy = false;
#endif

/// Encodes records of numbers into the bytes at `to`, which are there, each by a cursor with no end. `to` is
/// `__restrict`: the compiler may take it that no write through it touches the cursor, which then lives in registers,
/// and no write checks for room. Inlined, the promise would be lost with g++, so it stays a call of its own.
/// `flatten` stands here, on the loop: g++ 12 at -O2 ignores it on an `always_inline` helper, and calls the codec.
template <class Record>
KORVATH_LIST_LOOP [[gnu::noinline, gnu::flatten]] void encodeWhole(std::uint8_t* __restrict to, const Record* first,
                                                                   const Record* last) {
  for (; first != last; ++first, to += kWireSize<Record>) {
    ByteBuffer cursor = Unbounded::writer(to);
    if constexpr (kEncodeFromCopy) {
      const Record copy = *first;
      encodeInline(cursor, copy);
    } else {
      encodeInline(cursor, *first);
    }
    assert(Unbounded::writePosition(cursor) == to + kWireSize<Record>);
  }
}

template <class Record>
KORVATH_LIST_LOOP void writeRecords(ByteBuffer& bytebuffer, const std::vector<Record>& records) {
  if (records.size() > std::numeric_limits<std::uint16_t>::max()) throwTooManyRecords(records.size());
  bytebuffer.writeUInt16(static_cast<std::uint16_t>(records.size()));
  if constexpr (kWireSize<Record> != 0) {
    const std::size_t size = records.size() * kWireSize<Record>;
    encodeWhole(Unbounded::claim(bytebuffer, size), records.data(), records.data() + records.size());
  } else {
    for (const Record& record : records) record.encode(bytebuffer);
  }
}

/// Decodes a record of numbers where it lies, by a cursor with no end: none of its reads is checked.
template <class Record>
struct DecodeWhole {
  Record operator()(const std::uint8_t* at) const {
    ByteBuffer cursor = Unbounded::reader(at);
    const Record record = decoded<Record>(cursor);
    assert(Unbounded::readPosition(cursor) == at + kWireSize<Record>);
    return record;
  }
};

/// Walks a list of records of numbers that is there whole.
template <class Record>
using WholeRecords = korvath::detail::InPlace<Record, kWireSize<Record>, DecodeWhole<Record>>;

/// Reserves room for `size` records with the whole of `reserve` inlined; clang would call it, for a list of two.
template <class Record>
[[gnu::always_inline, gnu::flatten]] inline void reserveInline(std::vector<Record>& records, std::size_t size) {
  records.reserve(size);
}

/// The memory that a list takes, as a multiple of its bytes on the wire, at most: an empty list takes 2 bytes on the
/// wire and 24 in memory.
inline constexpr std::size_t kMemoryPerWireByte = 12;

/// Reads a list of `count` records of numbers. The records that are there whole are read without a check. If any is
/// missing, the next one's decoder refuses it at the field that is cut. Only a list that is cut needs a division to
/// count them. `flatten` stands on this loop: g++ 12 at -O2 ignores it on an `always_inline` helper, and calls the
/// codec; on `readRecords` it would also inline whole the decoders of records whose size varies.
template <class Record>
KORVATH_LIST_LOOP [[gnu::flatten]] void readWhole(ByteBuffer& bytebuffer, std::vector<Record>& records,
                                                  std::size_t count) {
  static_assert(sizeof(Record) <= kWireSize<Record> * kMemoryPerWireByte);
  const std::size_t whole =
      count * kWireSize<Record> <= bytebuffer.remaining() ? count : bytebuffer.remaining() / kWireSize<Record>;
  const std::uint8_t* const first = Unbounded::skip(bytebuffer, whole * kWireSize<Record>);
  records = std::vector<Record>(WholeRecords<Record>{first, 0}, WholeRecords<Record>{first, whole});
  if (whole != count) [[unlikely]] {
    Record{}.decode(bytebuffer);
    Unbounded::refuseCut(bytebuffer, kWireSize<Record>);  // not reached while the size is right
  }
}

template <class Record>
KORVATH_LIST_LOOP void readRecords(ByteBuffer& bytebuffer, std::vector<Record>& records) {
  // The count is the peer's word: the memory that a list takes is bounded by the bytes that really arrive.
  constexpr std::size_t kMostReserved = 256;

  std::size_t count = bytebuffer.readUInt16();
  if constexpr (kWireSize<Record> != 0) {
    readWhole(bytebuffer, records, count);
  } else {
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
}

#undef KORVATH_LIST_LOOP

}  // namespace korvath::net::detail
