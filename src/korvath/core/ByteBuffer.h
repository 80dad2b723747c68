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

namespace korvath {

namespace net::detail {
struct Unbounded;
}  // namespace net::detail

/// Bytes that end too early, or a value too long for the wire. Its text gives offsets and sizes, never contents.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The bytes of one message, with a read position. A write appends a value; a read takes the next one, and throws
/// `WireError` before it allocates anything if the bytes left cannot hold it.
///
/// Numbers are little-endian in their own width. A string or a list is a UInt32 length and its bytes or elements.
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

  // g++ gives up inlining in a source with hundreds of codecs, which makes them four times slower.
  [[gnu::always_inline]] void writeInt8(std::int8_t value) { writeNumber(value); }
  [[gnu::always_inline]] void writeUInt8(std::uint8_t value) { writeNumber(value); }
  [[gnu::always_inline]] void writeInt16(std::int16_t value) { writeNumber(value); }
  [[gnu::always_inline]] void writeUInt16(std::uint16_t value) { writeNumber(value); }
  [[gnu::always_inline]] void writeInt32(std::int32_t value) { writeNumber(value); }
  [[gnu::always_inline]] void writeUInt32(std::uint32_t value) { writeNumber(value); }
  [[gnu::always_inline]] void writeInt64(std::int64_t value) { writeNumber(value); }
  [[gnu::always_inline]] void writeUInt64(std::uint64_t value) { writeNumber(value); }
  [[gnu::always_inline]] void writeString(std::string_view value) { end_ = append(end_, value); }
  [[gnu::always_inline]] void writeInt8List(const std::vector<std::int8_t>& values) { end_ = append(end_, values); }
  [[gnu::always_inline]] void writeUInt8List(const std::vector<std::uint8_t>& values) { end_ = append(end_, values); }
  [[gnu::always_inline]] void writeInt16List(const std::vector<std::int16_t>& values) { end_ = append(end_, values); }
  [[gnu::always_inline]] void writeUInt16List(const std::vector<std::uint16_t>& values) { end_ = append(end_, values); }
  [[gnu::always_inline]] void writeInt32List(const std::vector<std::int32_t>& values) { end_ = append(end_, values); }
  [[gnu::always_inline]] void writeUInt32List(const std::vector<std::uint32_t>& values) { end_ = append(end_, values); }
  [[gnu::always_inline]] void writeInt64List(const std::vector<std::int64_t>& values) { end_ = append(end_, values); }
  void writeStrList(const std::vector<std::string>& values);

  [[gnu::always_inline]] std::int8_t readInt8() { return readNumber<std::int8_t>(); }
  [[gnu::always_inline]] std::uint8_t readUInt8() { return readNumber<std::uint8_t>(); }
  [[gnu::always_inline]] std::int16_t readInt16() { return readNumber<std::int16_t>(); }
  [[gnu::always_inline]] std::uint16_t readUInt16() { return readNumber<std::uint16_t>(); }
  [[gnu::always_inline]] std::int32_t readInt32() { return readNumber<std::int32_t>(); }
  [[gnu::always_inline]] std::uint32_t readUInt32() { return readNumber<std::uint32_t>(); }
  [[gnu::always_inline]] std::int64_t readInt64() { return readNumber<std::int64_t>(); }
  [[gnu::always_inline]] std::uint64_t readUInt64() { return readNumber<std::uint64_t>(); }
  std::string readString();
  std::vector<std::int8_t> readInt8List();
  std::vector<std::uint8_t> readUInt8List();
  std::vector<std::int16_t> readInt16List();
  std::vector<std::uint16_t> readUInt16List();
  std::vector<std::int32_t> readInt32List();
  std::vector<std::uint32_t> readUInt32List();
  std::vector<std::int64_t> readInt64List();
  std::vector<std::string> readStrList();

  /// `value = readString()` without the temporary, as the decoders call it.
  void readStringInto(std::string& value);

 private:
  /// Reads and writes lists of records of numbers with cursors that have no end.
  friend struct net::detail::Unbounded;

  /// Both paths overwrite `end_` without reading it again, so a run of fields keeps it in a register and stores it
  /// once.
  ///
  /// To the compiler, a write through a byte pointer may change any object, `limit_` among them, so each field loads
  /// the limit again. clang takes the promise that the write left `limit_` as it was, and a run of fields then keeps
  /// the limit in a register too; g++ 12 makes nothing of such a promise. The bytes never lie inside a `ByteBuffer`,
  /// so the promise holds.
  template <class Number>
  [[gnu::always_inline]] void writeNumber(Number value) {
    std::uint8_t* at = end_;
    std::uint8_t* limit = limit_;
    if (!fits<Number>(at, limit)) [[unlikely]] {
      end_ = nullptr;
      at = grow(at, sizeof value);
      limit = limit_;
    }
    std::memcpy(at, &value, sizeof value);
    end_ = at + sizeof value;
#ifdef __clang__
    __builtin_assume(limit_ == limit);
#endif
  }

  /// A number where it lies in the bytes. A read through it, unlike one by `memcpy`, cannot be a read of the cursor.
  template <class Number>
  struct [[gnu::packed]] Packed {
    Number value;
  };

  /// Stores the cursor only where it is read: at the end of a run of fields, or before a call. The store that a field
  /// leaves is overwritten on both of the next field's paths before anything reads it, so the compiler drops it.
  template <class Number>
  [[gnu::always_inline]] Number readNumber() {
    const std::uint8_t* const at = read_;
    if (!fits<Number>(at, end_)) [[unlikely]] {
      // The position past the number, as a pointer that the optimiser cannot see to equal the other path's: so the
      // two stores stay apart, each after its branch, and are not merged into one before it.
      const std::uint8_t* past = nullptr;
      __asm__("" : "=r"(past) : "0"(reinterpret_cast<std::uintptr_t>(at) + sizeof(Number)));
      read_ = past;
      throwCutPast<sizeof(Number)>();
    }
    read_ = at + sizeof(Number);
    return reinterpret_cast<const Packed<Number>*>(at)->value;
  }

  /// Compares addresses as integers, which a few bytes cannot wrap, and so shares its sum with the cursor's step.
  /// A length from the wire could wrap them, and goes through `require`.
  template <class Number>
  [[gnu::always_inline]] static bool fits(const std::uint8_t* at, const std::uint8_t* end) {
    return reinterpret_cast<std::uintptr_t>(at) + sizeof(Number) <= reinterpret_cast<std::uintptr_t>(end);
  }

  std::size_t room() const { return room(end_); }
  std::size_t room(const std::uint8_t* at) const { return static_cast<std::size_t>(limit_ - at); }

  void require(std::uint64_t size) const {
    if (remaining() < size) throwCut(size);
  }

  /// Appends a string or a list at `at`, which is `end_`, and gives the new end. The cursor comes and goes in a
  /// register: a store of it that the next field loads back would make every field after the call wait for it.
  std::uint8_t* append(std::uint8_t* at, std::string_view value);
  /// A list goes by reference, so that each caller need not work out its size.
  template <class Number>
  std::uint8_t* append(std::uint8_t* at, const std::vector<Number>& values);
  template <class Number>
  std::uint8_t* appendArray(std::uint8_t* at, const Number* elements, std::size_t count);
  /// `append` for any size: grows the buffer if need be.
  [[gnu::noinline]] std::uint8_t* appendAnySize(std::uint8_t* at, std::size_t count, const void* bytes,
                                                std::size_t size);
  template <class Number>
  std::vector<Number> readNumbers();

  /// Puts `end_` back at `end`, makes room for `size` more bytes, and gives their place.
  [[gnu::cold]] std::uint8_t* grow(std::uint8_t* end, std::size_t size);
  [[noreturn]] void throwCut(std::uint64_t needed) const;
  /// Moves the cursor back from past the number that did not fit, and throws as `throwCut` does.
  template <std::size_t kNeeded>
  [[noreturn, gnu::cold]] void throwCutPast();
  void swap(ByteBuffer& other) noexcept;

  // storage_.data() <= read_ <= end_ <= limit_, the end of storage_.
  std::vector<std::uint8_t> storage_;
  const std::uint8_t* read_ = nullptr;
  std::uint8_t* end_ = nullptr;
  std::uint8_t* limit_ = nullptr;
};

}  // namespace korvath
