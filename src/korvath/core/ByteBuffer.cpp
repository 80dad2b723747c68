#include "korvath/core/ByteBuffer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "korvath/core/InPlace.h"

namespace korvath {
namespace {

using Length = std::uint32_t;

constexpr std::size_t kFirstCapacity = 256;
constexpr std::size_t kShort = 32;

Length checkedLength(std::size_t length) {
  if (length <= std::numeric_limits<Length>::max()) return static_cast<Length>(length);
  throw WireError{"a string or list of length " + std::to_string(length) + " is too long for its UInt32 length"};
}

/// Copies at most `kShort` bytes by a few moves that may overlap.
[[gnu::always_inline]] inline void copyShort(std::uint8_t* to, const std::uint8_t* from, std::size_t size) {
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
[[gnu::always_inline]] inline void appendConstant(String& value, const char* text, std::size_t size,
                                                  std::index_sequence<kSizes...> /*sizes*/) {
  static_cast<void>(((size == kSizes && (value.append(text, kSizes), true)) || ...));
}

/// The sizes below this, libstdc++ keeps in the string itself.
constexpr std::size_t kHeldInPlace = 16;

/// Makes `value` a new string of the `size` bytes at `text`, allocated at that size and filled in one call; growing
/// `value` instead would also copy what it held and then free it.
template <class String>
[[gnu::noinline]] void assignNew(String& value, const char* text, std::size_t size) {
  value = String(text, size);
}

/// Makes `value` the `size` bytes at `text`, which fit in the room it has. A call of its own, so that the common path
/// of the reader saves no registers for it.
template <class String>
[[gnu::noinline]] void assignWithinCapacity(String& value, const char* text, std::size_t size) {
  value.clear();
  value.append(text, size);
}

/// Makes `value` the `size` bytes at `text`.
///
/// A standard library copies a string's characters by `memcpy`, which the compiler calls unless their number is a
/// constant. libc++ moreover fills a string only through calls into its shared library, while it copies a short string
/// inline. With libc++ a text that fits is therefore sized by the string's own `__resize_default_init`, which its
/// `resize_and_overwrite` is built on, and copied here; one that does not fit takes a call of its own, so that the
/// common path saves no registers.
///
/// With libstdc++ an empty string, as in a record just made, takes a short text by an `append` of constant size, in a
/// branch for each size, which both compilers make a table of jumps. Any other text that does not fit makes a new
/// string, and one that fits takes a call of its own.
template <class String>
void assignBytes(String& value, const char* text, std::size_t size) {
  if constexpr (requires { value.__resize_default_init(size); }) {
    if (size == 0) return value.clear();  // an empty text, common on the wire, needs no more than this
    if (size > value.capacity()) [[unlikely]] {
      return assignNew(value, text, size);
    }
    // Always false, given the check above; it lets the compiler drop the growth inside `__resize_default_init`.
    const std::size_t held = value.size();
    if (size > held && value.capacity() - held < size - held) __builtin_unreachable();
    value.__resize_default_init(size);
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
template <class Number>
std::uint8_t* ByteBuffer::appendArray(std::uint8_t* at, const Number* elements, std::size_t count) {
  const std::size_t size = count * sizeof(Number);
  if (size > kShort || room(at) < sizeof(Length) + kShort) [[unlikely]] {
    return appendAnySize(at, count, elements, size);
  }

  const auto length = static_cast<Length>(count);
  std::memcpy(at, &length, sizeof length);
  copyShort(at + sizeof length, reinterpret_cast<const std::uint8_t*>(elements), size);
  return at + sizeof length + size;
}

/// Inlined into each reader of a list: g++ would otherwise make it a call of its own, with a register more to save.
template <class Number>
[[gnu::always_inline]] inline std::vector<Number> ByteBuffer::readNumbers() {
  const std::uint64_t count = readNumber<Length>();
  require(count * sizeof(Number));
  const std::uint8_t* const first = std::exchange(read_, read_ + count * sizeof(Number));
  return std::vector<Number>(Unaligned<Number>{first, 0}, Unaligned<Number>{first, count});
}

std::uint8_t* ByteBuffer::append(std::uint8_t* at, std::string_view value) {
  return appendArray(at, value.data(), value.size());
}

template <class Number>
std::uint8_t* ByteBuffer::append(std::uint8_t* at, const std::vector<Number>& values) {
  return appendArray(at, values.data(), values.size());
}

template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::int8_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::uint8_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::int16_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::uint16_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::int32_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::uint32_t>&);
template std::uint8_t* ByteBuffer::append(std::uint8_t*, const std::vector<std::int64_t>&);

void ByteBuffer::writeStrList(const std::vector<std::string>& values) {
  writeNumber(checkedLength(values.size()));
  for (const std::string& value : values) writeString(value);
}

std::string ByteBuffer::readString() {
  std::string value;
  readStringInto(value);
  return value;
}

void ByteBuffer::readStringInto(std::string& value) {
  const auto size = readNumber<Length>();
  require(size);
  const auto* const text = reinterpret_cast<const char*>(std::exchange(read_, read_ + size));
  assignBytes(value, text, size);
}

std::vector<std::int8_t> ByteBuffer::readInt8List() { return readNumbers<std::int8_t>(); }
std::vector<std::uint8_t> ByteBuffer::readUInt8List() { return readNumbers<std::uint8_t>(); }
std::vector<std::int16_t> ByteBuffer::readInt16List() { return readNumbers<std::int16_t>(); }
std::vector<std::uint16_t> ByteBuffer::readUInt16List() { return readNumbers<std::uint16_t>(); }
std::vector<std::int32_t> ByteBuffer::readInt32List() { return readNumbers<std::int32_t>(); }
std::vector<std::uint32_t> ByteBuffer::readUInt32List() { return readNumbers<std::uint32_t>(); }
std::vector<std::int64_t> ByteBuffer::readInt64List() { return readNumbers<std::int64_t>(); }

std::vector<std::string> ByteBuffer::readStrList() {
  const auto count = readNumber<Length>();
  require(std::uint64_t{count} * sizeof(Length));  // even an empty string has its length
  std::vector<std::string> values;
  values.reserve(count);
  while (values.size() < count) readStringInto(values.emplace_back());
  return values;
}

}  // namespace korvath
