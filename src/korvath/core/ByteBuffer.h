#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/core/Hints.h"
#include "korvath/core/OneOf.h"

namespace korvath {

/// Bytes that end too early, or a value too long for the wire or for any buffer. Its text gives offsets and sizes,
/// never contents.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The number types of the wire: integers of 8 to 64 bits, signed or not.
template <class Number>
concept WireNumber = detail::OneOf<Number, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                                   std::uint32_t, std::int64_t, std::uint64_t>;

/// The bytes of one message, with a read position: what a message's `encode` writes and its `decode` reads. A write
/// appends a value; a read takes the next one, and throws `WireError` before it allocates anything if the bytes left
/// cannot hold it.
///
/// Numbers are little-endian in their own width. A string or a list is a UInt32 length and its bytes or elements.
///
/// - Owns its bytes: a buffer made from a span copies them, one made from a vector takes that vector over.
///   `bytes()` is a view of them, valid until the next write.
/// - After a `WireError` from a read, the read position stands at the number that did not fit, or just past the
///   length of the string or list whose bytes are not all there; the value read into is as it was. A decoder that
///   throws leaves the fields before the one cut filled, and a list of records the records that arrived whole. A
///   write that throws has written nothing, and the buffer goes on from what was written before.
/// - One buffer is for one thread at a time: even a read moves its position. Different buffers may be used on
///   different threads at once.
class ByteBuffer {
  static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they stand");

 public:
  ByteBuffer() = default;
  /// Reads from a copy of `bytes`.
  explicit ByteBuffer(std::span<const std::uint8_t> bytes);
  /// Takes `bytes` over, without a copy.
  explicit ByteBuffer(std::vector<std::uint8_t>&& bytes) noexcept;

  ByteBuffer(const ByteBuffer& other);
  ByteBuffer(ByteBuffer&& other) noexcept { swap(other); }
  ByteBuffer& operator=(ByteBuffer other) noexcept {
    swap(other);
    return *this;
  }
  ~ByteBuffer() = default;

  /// Everything written, read or not. Valid until the next write.
  std::span<const std::uint8_t> bytes() const { return {storage_.data(), end_}; }
  /// How many bytes are still unread.
  std::size_t remaining() const { return static_cast<std::size_t>(end_ - read_); }
  /// Empties the buffer and keeps its memory.
  void clear() { read_ = end_ = storage_.data(); }

  /// Appends a number, a string, or a list of either.
  template <WireNumber Number>
  KORVATH_ALWAYS_INLINE void write(Number value);
  KORVATH_ALWAYS_INLINE void write(std::string_view value) { end_ = append(end_, value); }
  template <WireNumber Number>
  KORVATH_ALWAYS_INLINE void write(const std::vector<Number>& values) {
    end_ = append(end_, values);
  }
  void write(const std::vector<std::string>& values);

  /// Takes the next number.
  template <WireNumber Number>
  KORVATH_ALWAYS_INLINE Number read();
  /// Takes the next list of numbers.
  template <WireNumber Number>
  std::vector<Number> readList();
  /// Takes the next string into `value`, as `value = readString()` would but without the temporary.
  void read(std::string& value);
  std::string readString();
  std::vector<std::string> readStrList();

  /// Moves the read position past the next `size` bytes, and gives them. Throws as a read does if they are not all
  /// there.
  std::span<const std::uint8_t> take(std::size_t size) {
    require(size);
    const std::uint8_t* const at = read_;
    read_ = at + size;
    return {at, size};
  }
  /// Appends `size` bytes, to be set by the caller before the buffer's bytes are next read, and gives them. Throws
  /// `WireError` if no buffer could hold them after what is written, or whatever the allocator throws.
  std::span<std::uint8_t> extend(std::size_t size) {
    std::uint8_t* const at = room(end_) < size ? grow(end_, size) : end_;
    end_ = at + size;
    return {at, size};
  }

  // One operation for each type of the wire, named after it, as the generated codecs call them.
  KORVATH_ALWAYS_INLINE void writeInt8(std::int8_t value) { write(value); }
  KORVATH_ALWAYS_INLINE void writeUInt8(std::uint8_t value) { write(value); }
  KORVATH_ALWAYS_INLINE void writeInt16(std::int16_t value) { write(value); }
  KORVATH_ALWAYS_INLINE void writeUInt16(std::uint16_t value) { write(value); }
  KORVATH_ALWAYS_INLINE void writeInt32(std::int32_t value) { write(value); }
  KORVATH_ALWAYS_INLINE void writeUInt32(std::uint32_t value) { write(value); }
  KORVATH_ALWAYS_INLINE void writeInt64(std::int64_t value) { write(value); }
  KORVATH_ALWAYS_INLINE void writeUInt64(std::uint64_t value) { write(value); }
  KORVATH_ALWAYS_INLINE void writeString(std::string_view value) { write(value); }
  KORVATH_ALWAYS_INLINE void writeInt8List(const std::vector<std::int8_t>& values) { write(values); }
  KORVATH_ALWAYS_INLINE void writeUInt8List(const std::vector<std::uint8_t>& values) { write(values); }
  KORVATH_ALWAYS_INLINE void writeInt16List(const std::vector<std::int16_t>& values) { write(values); }
  KORVATH_ALWAYS_INLINE void writeUInt16List(const std::vector<std::uint16_t>& values) { write(values); }
  KORVATH_ALWAYS_INLINE void writeInt32List(const std::vector<std::int32_t>& values) { write(values); }
  KORVATH_ALWAYS_INLINE void writeUInt32List(const std::vector<std::uint32_t>& values) { write(values); }
  KORVATH_ALWAYS_INLINE void writeInt64List(const std::vector<std::int64_t>& values) { write(values); }
  void writeStrList(const std::vector<std::string>& values) { write(values); }

  KORVATH_ALWAYS_INLINE std::int8_t readInt8() { return read<std::int8_t>(); }
  KORVATH_ALWAYS_INLINE std::uint8_t readUInt8() { return read<std::uint8_t>(); }
  KORVATH_ALWAYS_INLINE std::int16_t readInt16() { return read<std::int16_t>(); }
  KORVATH_ALWAYS_INLINE std::uint16_t readUInt16() { return read<std::uint16_t>(); }
  KORVATH_ALWAYS_INLINE std::int32_t readInt32() { return read<std::int32_t>(); }
  KORVATH_ALWAYS_INLINE std::uint32_t readUInt32() { return read<std::uint32_t>(); }
  KORVATH_ALWAYS_INLINE std::int64_t readInt64() { return read<std::int64_t>(); }
  KORVATH_ALWAYS_INLINE std::uint64_t readUInt64() { return read<std::uint64_t>(); }
  std::vector<std::int8_t> readInt8List() { return readList<std::int8_t>(); }
  std::vector<std::uint8_t> readUInt8List() { return readList<std::uint8_t>(); }
  std::vector<std::int16_t> readInt16List() { return readList<std::int16_t>(); }
  std::vector<std::uint16_t> readUInt16List() { return readList<std::uint16_t>(); }
  std::vector<std::int32_t> readInt32List() { return readList<std::int32_t>(); }
  std::vector<std::uint32_t> readUInt32List() { return readList<std::uint32_t>(); }
  std::vector<std::int64_t> readInt64List() { return readList<std::int64_t>(); }
  void readStringInto(std::string& value) { read(value); }

 private:
  /// Compares addresses as integers, which a few bytes cannot wrap, and so shares its sum with the cursor's step.
  /// A length from the wire could wrap them, and goes through `require`.
  template <WireNumber Number>
  KORVATH_ALWAYS_INLINE static bool fits(const std::uint8_t* at, const std::uint8_t* end) {
    return reinterpret_cast<std::uintptr_t>(at) + sizeof(Number) <= reinterpret_cast<std::uintptr_t>(end);
  }

  std::size_t room(const std::uint8_t* at) const { return static_cast<std::size_t>(limit_ - at); }

  void require(std::uint64_t size) const {
    if (remaining() < size) throwCut(size);
  }

  /// Appends a string or a list at `at`, which is `end_`, and gives the new end. The cursor comes and goes in a
  /// register: a store of it that the next field loads back would make every field after the call wait for it.
  std::uint8_t* append(std::uint8_t* at, std::string_view value);
  /// A list goes by reference, so that each caller need not work out its size.
  template <WireNumber Number>
  std::uint8_t* append(std::uint8_t* at, const std::vector<Number>& values);
  template <class Element>
  std::uint8_t* appendArray(std::uint8_t* at, const Element* elements, std::size_t count);
  /// `append` for any size: grows the buffer if need be.
  KORVATH_NOINLINE std::uint8_t* appendAnySize(std::uint8_t* at, std::size_t count, const void* bytes,
                                               std::size_t size);

  /// Makes room for `size` more bytes past `end`, the end of what is written, and gives their place. Stores `end_`
  /// before it reads it, so it may be anything at the call.
  KORVATH_COLD std::uint8_t* grow(std::uint8_t* end, std::size_t size);
  [[noreturn]] void throwCut(std::uint64_t needed) const;
  /// Moves the cursor back from past the number that did not fit, and throws as `throwCut` does.
  template <std::size_t kNeeded>
  [[noreturn]] KORVATH_COLD void throwCutPast();
  void swap(ByteBuffer& other) noexcept;

  // storage_.data() <= read_ <= end_ <= limit_, the end of storage_.
  std::vector<std::uint8_t> storage_;
  const std::uint8_t* read_ = nullptr;
  std::uint8_t* end_ = nullptr;
  std::uint8_t* limit_ = nullptr;
};

/// Both paths overwrite `end_` without reading it again, so a run of fields keeps it in a register and stores it once.
/// On the path that grows, `end_` is set to null before the call so that the store of the field before is seen to be
/// dead there too; `grow` stores `end_` before anything reads it, so no one sees the null. Without that store, each
/// field stores `end_` for the call that may follow, and encoding `PlayerLoginRes` or `MapViewPlayerNotify` took 2.2
/// to 2.3 times as long with g++ 12, and 2.6 to 2.8 times with clang 14.
///
/// To the compiler, a write through a byte pointer may change any object, `limit_` among them, so each field would
/// load the limit again. The promise that the write left `limit_` as it was lets a run of fields keep the limit in a
/// register too. It holds because the bytes never lie inside a `ByteBuffer`.
template <WireNumber Number>
void ByteBuffer::write(Number value) {
  std::uint8_t* at = end_;
  std::uint8_t* limit = limit_;
  if (!fits<Number>(at, limit)) [[unlikely]] {
    end_ = nullptr;
    at = grow(at, sizeof value);
    limit = limit_;
  }
  std::memcpy(at, &value, sizeof value);
  end_ = at + sizeof value;
  detail::assume(limit_ == limit);
}

/// Stores the cursor only where it is read: at the end of a run of fields, or before a call. The store that a field
/// leaves is overwritten on both of the next field's paths before anything reads it, so the compiler drops it. clang
/// follows a long record's many exits that far only with its dead store limit raised, as CMakeLists.txt does for the
/// library's own sources (`-mllvm -dse-memoryssa-path-check-limit`, measured with clang 14).
template <WireNumber Number>
Number ByteBuffer::read() {
  const std::uint8_t* const at = read_;
  if (!fits<Number>(at, end_)) [[unlikely]] {
    // The position past the number, as a pointer that the optimiser cannot see to equal the other path's: so the two
    // stores stay apart, each after its branch, and are not merged into one before it.
    read_ = detail::opaquePointer<const std::uint8_t*>(reinterpret_cast<std::uintptr_t>(at) + sizeof(Number));
    throwCutPast<sizeof(Number)>();
  }
  read_ = at + sizeof(Number);
  // Sound as a read of a `Number`: every write into the bytes is by `memcpy` or by char, and no object lies there.
  return detail::loadAs<Number>(at);
}

}  // namespace korvath
