#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace korvath::detail {

/// Walks values that lie one after another in bytes, `kSize` bytes each and not aligned for their type; `Read` takes
/// one from where it lies. A list is built from it in one pass, neither zeroed first nor grown as it goes.
template <class Value, std::size_t kSize, class Read>
class InPlace {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = Value;
  using difference_type = std::ptrdiff_t;
  using pointer = const Value*;
  using reference = Value;

  explicit InPlace(const std::uint8_t* at) : at_(at) {}
  Value operator*() const { return Read{}(at_); }
  InPlace& operator++() {
    at_ += kSize;
    return *this;
  }
  InPlace operator++(int) { return InPlace{std::exchange(at_, at_ + kSize)}; }
  difference_type operator-(const InPlace& other) const {
    return (at_ - other.at_) / static_cast<difference_type>(kSize);
  }
  bool operator==(const InPlace& other) const = default;

 private:
  const std::uint8_t* at_;
};

}  // namespace korvath::detail
