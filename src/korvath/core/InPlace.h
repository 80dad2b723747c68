#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace korvath::detail {

/// Walks values that lie one after another in bytes, `kSize` bytes each and not aligned for their type; `Read` takes
/// one from where it lies. A list is built from it in one pass, neither zeroed first nor grown as it goes.
///
/// A position is the first value's bytes and an index from there, so that two positions give the number of values
/// between them as it is: as a distance in bytes it would be divided by `kSize`, which compilers do by a multiply, on
/// the way to the list's allocation.
///
/// It moves as a random access iterator does, and is one by the concept of that name. Its `*` gives a value, not a
/// reference, which older algorithms do not ask of a random access iterator but do not rely on either; the standard
/// library's lists take their size from it at once only when told it is one.
template <class Value, std::size_t kSize, class Read>
class InPlace {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = Value;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = Value;

  InPlace() = default;
  /// The position of value `index` of those that start at `first`.
  InPlace(const std::uint8_t* first, std::size_t index) : first_(first), index_(static_cast<difference_type>(index)) {}

  Value operator*() const { return (*this)[0]; }
  Value operator[](difference_type offset) const {
    return Read{}(first_ + (index_ + offset) * static_cast<difference_type>(kSize));
  }

  InPlace& operator+=(difference_type offset) {
    index_ += offset;
    return *this;
  }
  InPlace& operator-=(difference_type offset) { return *this += -offset; }
  InPlace& operator++() { return *this += 1; }
  InPlace& operator--() { return *this -= 1; }
  InPlace operator++(int) {
    InPlace before = *this;
    ++*this;
    return before;
  }
  InPlace operator--(int) {
    InPlace before = *this;
    --*this;
    return before;
  }
  friend InPlace operator+(InPlace at, difference_type offset) { return at += offset; }
  friend InPlace operator+(difference_type offset, InPlace at) { return at += offset; }
  friend InPlace operator-(InPlace at, difference_type offset) { return at -= offset; }

  /// Positions compare by index alone: both must walk the same bytes.
  difference_type operator-(const InPlace& other) const { return index_ - other.index_; }
  bool operator==(const InPlace& other) const { return index_ == other.index_; }
  std::strong_ordering operator<=>(const InPlace& other) const { return index_ <=> other.index_; }

 private:
  const std::uint8_t* first_ = nullptr;
  difference_type index_ = 0;
};

}  // namespace korvath::detail
