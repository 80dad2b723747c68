#include "korvath/core/ByteBuffer.h"

// With g++ 12, this file is compiled without the joining of neighbouring stores into vector stores
// (-fno-tree-slp-vectorize, set in CMakeLists.txt for g++ 12 alone). g++ 12 would join the two stores of a new
// buffer's cursor, in the constructors below, into one 16-byte vector store built from two registers, and the first
// read of a decode loads one of them back at once: on the machine measured, a loop that stores two pointers and loads
// one back took 4.4 ns a turn through such a store, against 1.6 ns through plain stores. The inline `clear()` is joined
// so in the caller's code, where the flag does not reach; an encode after it took no measurably longer.

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "korvath/core/InPlace.h"

namespace korvath {
namespace {

using Length = std::uint32_t;

constexpr std::size_t kFirstCapacity = 256;
constexpr std::size_t kShort = 32;

/// The refusals are calls of their own, so that the code of each caller stays short.
[[noreturn]] KORVATH_NOINLINE void throwTooLong(std::size_t length) {
  throw WireError{"a string or list of length " + std::to_string(length) + " is too long for its UInt32 length"};
}

[[noreturn]] KORVATH_NOINLINE void throwBeyondAnyBuffer(std::size_t size, std::size_t written) {
  throw WireError{std::to_string(size) + " bytes more cannot follow the " + std::to_string(written) + " written"};
}

Length checkedLength(std::size_t length) {
  if (length > std::numeric_limits<Length>::max()) throwTooLong(length);
  return static_cast<Length>(length);
}

/// Copies at most `kShort` bytes by a few moves that may overlap.
KORVATH_ALWAYS_INLINE void copyShort(std::uint8_t* to, const std::uint8_t* from, std::size_t size) {
  const auto copyBothEnds = [&](std::size_t width) {
    std::memcpy(to, from, width);
    std::memcpy(to + size - width, from + size - width, width);
  };
  if (size >= 8) {
    size >= 16 ? copyBothEnds(16) : copyBothEnds(8);
  } else if (size >= 4) {
    copyBothEnds(4);
  } else if (size != 0) {
    copyBothEnds(1);
    to[size / 2] = from[size / 2];
  }
}

/// Appends the `size` bytes at `text` by an `append` whose count is a constant: the one of `kSizes` that equals `size`.
template <class String, std::size_t... kSizes>
KORVATH_ALWAYS_INLINE void appendConstant(String& value, const char* text, std::size_t size,
                                          std::index_sequence<kSizes...> /*sizes*/) {
  static_cast<void>(((size == kSizes && (value.append(text, kSizes), true)) || ...));
}

/// The sizes below this, libstdc++ keeps in the string itself.
constexpr std::size_t kHeldInPlace = 16;

/// Makes `value` a new string of the `size` bytes at `text`, allocated at that size and filled in one call; growing
/// `value` instead would also copy what it held and then free it.
template <class String>
KORVATH_NOINLINE void assignNew(String& value, const char* text, std::size_t size) {
  value = String(text, size);
}

/// Makes `value` the `size` bytes at `text`, which fit in the room it has. A call of its own, so that the common path
/// of the reader saves no registers for it.
template <class String>
KORVATH_NOINLINE void assignWithinCapacity(String& value, const char* text, std::size_t size) {
  value.clear();
  value.append(text, size);
}

/// Makes `value` the `size` bytes at `text`.
///
/// A standard library copies a string's characters by `memcpy`, which the compiler calls unless their number is a
/// constant. libc++ moreover fills a string only through calls into its shared library, while it copies a short string
/// inline. With libc++ a text that fits is therefore sized without setting its characters, and copied here; one that
/// does not fit takes a call of its own, so that the common path saves no registers.
///
/// With libstdc++ an empty string, as in a record just made, takes a short text by an `append` of constant size, in a
/// branch for each size, which both compilers make a table of jumps. Any other text that does not fit makes a new
/// string, and one that fits takes a call of its own.
template <class String>
void assignBytes(String& value, const char* text, std::size_t size) {
  if constexpr (detail::kResizesForOverwrite<String>) {
    if (size == 0) return value.clear();  // an empty text, common on the wire, needs no more than this
    if (size > value.capacity()) [[unlikely]] {
      return assignNew(value, text, size);
    }
    detail::resizeForOverwrite(value, size);
    auto* const to = reinterpret_cast<std::uint8_t*>(value.data());
    if (size <= kShort) {
      copyShort(to, reinterpret_cast<const std::uint8_t*>(text), size);
    } else {
      std::memcpy(to, text, size);
    }
  } else if (value.empty() && size < kHeldInPlace) {
    appendConstant(value, text, size, std::make_index_sequence<kHeldInPlace>{});
  } else if (size > value.capacity()) {
    assignNew(value, text, size);
  } else {
    assignWithinCapacity(value, text, size);
  }
}

/// Reads a number where it lies in the bytes.
template <class Number>
struct ReadUnaligned {
  Number operator()(const std::uint8_t* at) const {
    Number value;
    std::memcpy(&value, at, sizeof value);
    return value;
  }
};

template <class Number>
using Unaligned = detail::InPlace<Number, sizeof(Number), ReadUnaligned<Number>>;

static_assert(std::random_access_iterator<Unaligned<std::int64_t>>);

}  // namespace

ByteBuffer::ByteBuffer(std::span<const std::uint8_t> bytes)
    : ByteBuffer(std::vector<std::uint8_t>(bytes.begin(), bytes.end())) {}

ByteBuffer::ByteBuffer(std::vector<std::uint8_t>&& bytes) noexcept
    : storage_(std::move(bytes)), read_(storage_.data()), end_(storage_.data() + storage_.size()), limit_(end_) {}

ByteBuffer::ByteBuffer(const ByteBuffer& other) : ByteBuffer(other.bytes()) { read_ = end_ - other.remaining(); }

void ByteBuffer::swap(ByteBuffer& other) noexcept {
  storage_.swap(other.storage_);
  std::swap(read_, other.read_);
  std::swap(end_, other.end_);
  std::swap(limit_, other.limit_);
}

std::uint8_t* ByteBuffer::grow(std::uint8_t* end, std::size_t size) {
  end_ = end;
  const std::size_t written = bytes().size();
  const std::size_t unread = remaining();
  if (size > storage_.max_size() - written) throwBeyondAnyBuffer(size, written);
  storage_.resize(std::max({written + size, 2 * storage_.size(), kFirstCapacity}));
  limit_ = storage_.data() + storage_.size();
  end_ = storage_.data() + written;
  read_ = end_ - unread;
  return end_;
}

void ByteBuffer::throwCut(std::uint64_t needed) const {
  throw WireError{"message cut short at offset " + std::to_string(bytes().size() - remaining()) + ": " +
                  std::to_string(needed) + " bytes needed, " + std::to_string(remaining()) + " left"};
}

template <std::size_t kNeeded>
void ByteBuffer::throwCutPast() {
  // As integers, since the cursor may now point beyond the bytes, or the buffer be empty and its bytes null.
  const auto base = reinterpret_cast<std::uintptr_t>(storage_.data());
  read_ = storage_.data() + (reinterpret_cast<std::uintptr_t>(read_) - kNeeded - base);
  throwCut(kNeeded);
}

template void ByteBuffer::throwCutPast<1>();
template void ByteBuffer::throwCutPast<2>();
template void ByteBuffer::throwCutPast<4>();
template void ByteBuffer::throwCutPast<8>();

std::uint8_t* ByteBuffer::appendAnySize(std::uint8_t* at, std::size_t count, const void* bytes, std::size_t size) {
  const Length length = checkedLength(count);
  if (room(at) < sizeof length + size) {
    // A part of this very buffer moves with it.
    const auto offset = reinterpret_cast<std::uintptr_t>(bytes) - reinterpret_cast<std::uintptr_t>(storage_.data());
    const bool isOwn = offset < storage_.size();
    at = grow(at, sizeof length + size);
    if (isOwn) bytes = storage_.data() + offset;
  }
  std::memcpy(at, &length, sizeof length);
  if (size != 0) std::memcpy(at + sizeof length, bytes, size);
  return at + sizeof length + size;
}

/// Most strings are a name or empty, and take a path that calls nothing: the calls would cost more than the copy.
/// Marked unlikely so that clang too lays that path out straight, and jumps only to the call.
template <class Element>
std::uint8_t* ByteBuffer::appendArray(std::uint8_t* at, const Element* elements, std::size_t count) {
  const std::size_t size = count * sizeof(Element);
  if (size > kShort || room(at) < sizeof(Length) + kShort) [[unlikely]] {
    return appendAnySize(at, count, elements, size);
  }

  const auto length = static_cast<Length>(count);
  std::memcpy(at, &length, sizeof length);
  copyShort(at + sizeof length, reinterpret_cast<const std::uint8_t*>(elements), size);
  return at + sizeof length + size;
}

std::uint8_t* ByteBuffer::append(std::uint8_t* at, std::string_view value) {
  return appendArray(at, value.data(), value.size());
}

template <WireNumber Number>
std::uint8_t* ByteBuffer::append(std::uint8_t* at, const std::vector<Number>& values) {
  return appendArray(at, values.data(), values.size());
}

void ByteBuffer::write(const std::vector<std::string>& values) {
  // Every length is checked before the first is written, so that a list refused leaves nothing of itself.
  const Length count = checkedLength(values.size());
  for (const std::string& value : values) checkedLength(value.size());
  write(count);
  for (const std::string& value : values) write(value);
}

/// The reads inlined into each: g++ would otherwise make a call of its own for the count, with a register more to save.
template <WireNumber Number>
std::vector<Number> ByteBuffer::readList() {
  const std::uint64_t count = read<Length>();
  require(count * sizeof(Number));
  const std::uint8_t* const first = std::exchange(read_, read_ + count * sizeof(Number));
  return std::vector<Number>(Unaligned<Number>{first, 0}, Unaligned<Number>{first, count});
}

template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::int8_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::uint8_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::int16_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::uint16_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::int32_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::uint32_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::int64_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::uint64_t>&);
template std::vector<std::int8_t> ByteBuffer::readList();
template std::vector<std::uint8_t> ByteBuffer::readList();
template std::vector<std::int16_t> ByteBuffer::readList();
template std::vector<std::uint16_t> ByteBuffer::readList();
template std::vector<std::int32_t> ByteBuffer::readList();
template std::vector<std::uint32_t> ByteBuffer::readList();
template std::vector<std::int64_t> ByteBuffer::readList();
template std::vector<std::uint64_t> ByteBuffer::readList();

std::string ByteBuffer::readString() {
  std::string value;
  read(value);
  return value;
}

void ByteBuffer::read(std::string& value) {
  const auto size = read<Length>();
  require(size);
  const auto* const text = reinterpret_cast<const char*>(std::exchange(read_, read_ + size));
  assignBytes(value, text, size);
}

std::vector<std::string> ByteBuffer::readStrList() {
  const auto count = read<Length>();
  require(std::uint64_t{count} * sizeof(Length));  // even an empty string has its length
  std::vector<std::string> values;
  values.reserve(count);
  while (values.size() < count) read(values.emplace_back());
  return values;
}

}  // namespace korvath
