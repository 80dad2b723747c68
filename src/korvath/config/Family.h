#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace korvath::config {

/// The `N` numbered columns of one row (`reward_1` to `reward_5`), in the order that the schema lists their numbers.
/// It refers to the row's cells and does not copy them, and holds its members in place: making one allocates nothing.
template <class T, std::size_t N>
class Family {
 public:
  struct Member {
    std::int64_t number;
    const T& value;
  };
  using Members = std::array<Member, N>;

  constexpr Family(const Members& members) : members_(members) {}

  constexpr auto begin() const { return members_.begin(); }
  constexpr auto end() const { return members_.end(); }
  static constexpr std::size_t size() { return N; }

  /// The column with that number, or null.
  constexpr const T* find(std::int64_t number) const {
    for (const Member& member : members_) {
      if (member.number == number) return &member.value;
    }
    return nullptr;
  }

 private:
  Members members_;
};

}  // namespace korvath::config
