#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "support/Hex.h"
#include "testing/WireWalk.h"

namespace korvath::net {

/// Gives every field of a message or record a value of its own, and writes down, without `ByteBuffer`, the bytes that
/// the object must encode to.
class Filler {
 public:
  template <class T>
  void operator()(T& field) {
    if constexpr (std::is_integral_v<T>) {
      field = static_cast<T>(++serial_ * 0x9E3779B97F4A7C15);  // odd, so even a byte repeats only after 256 fields
      append(field);
    } else {
      forEachField(field, *this);
    }
  }

  void operator()(std::string& text) {
    text = "text " + std::to_string(++serial_);
    append(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }

  template <class T>
  void operator()(std::vector<T>& list) {
    using Count = std::conditional_t<std::is_aggregate_v<T>, std::uint16_t, std::uint32_t>;
    list = std::vector<T>(2);
    append(Count{2});
    for (T& element : list) (*this)(element);
  }

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  template <class Number>
  void append(Number number) {
    const std::vector<std::uint8_t> bytes = littleEndian(number);
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }

  std::uint64_t serial_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace korvath::net
