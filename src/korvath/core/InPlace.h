#pragma once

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
template <class Value, std::size_t kSize, class Read>
class InPlace {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = Value;
  using difference_type = std::ptrdiff_t;
  using pointer = const Value*;
  using reference = Value;

  /// The position of value `index` of those that start at `first`.
  InPlace(const std::uint8_t* first, std::size_t index) : first_(first), index_(static_cast<difference_type>(index)) {}
  Value operator*() const { return Read{}(first_ + index_ * static_cast<difference_type>(kSize)); }
  InPlace& operator++() {
    ++index_;
    return *this;
  }
  InPlace operator++(int) {
    InPlace before = *this;
    ++index_;
    return before;
  }
  difference_type operator-(const InPlace& other) const { return index_ - other.index_; }
  bool operator==(const InPlace& other) const { return index_ == other.index_; }

 private:
  const std::uint8_t* first_;
  difference_type index_;
};

}  // namespace korvath::detail
