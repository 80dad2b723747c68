#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// A row's numbered columns taken together, such as `reward_1` to `reward_5`. A family and its view refer to the row's
// cells, which the table owns, and copy none: they live no longer than the table. Nothing here throws or allocates.
// Any number of threads may read one at once, as they may its row.

namespace korvath::config {

/// One of a family's columns: its number, and the row's cell.
template <class T>
struct FamilyMember {
  std::int64_t number;
  const T& value;
};

/// The members of a family of any size: a function that takes a `FamilyView<T>` takes every `Family<T, N>`, and need
/// not be a template. It refers to the family's members and copies nothing, so it lives no longer than the family:
/// pass `row.reward_N()` straight to the call, and keep no view of it past the statement.
template <class T>
class FamilyView {
 public:
  using Member = FamilyMember<T>;

  /// No members.
  constexpr FamilyView() = default;
  constexpr explicit FamilyView(std::span<const Member> members) : members_(members) {}

  constexpr auto begin() const { return members_.begin(); }
  constexpr auto end() const { return members_.end(); }
  constexpr std::size_t size() const { return members_.size(); }

  /// The column with that number, or null.
  constexpr const T* find(std::int64_t number) const {
    for (const Member& member : members_) {
      if (member.number == number) return &member.value;
    }
    return nullptr;
  }

 private:
  std::span<const Member> members_;
};

/// The `N` numbered columns of one row (`reward_1` to `reward_5`), in the order that the schema lists their numbers.
/// It refers to the row's cells and does not copy them, and holds its members in place: making one allocates nothing.
template <class T, std::size_t N>
class Family {
 public:
  using Member = FamilyMember<T>;
  using Members = std::array<Member, N>;

  constexpr Family(const Members& members) : members_(members) {}

  constexpr operator FamilyView<T>() const { return FamilyView<T>{members_}; }

  constexpr auto begin() const { return members_.begin(); }
  constexpr auto end() const { return members_.end(); }
  static constexpr std::size_t size() { return N; }

  /// The column with that number, or null.
  constexpr const T* find(std::int64_t number) const { return FamilyView<T>{members_}.find(number); }

 private:
  Members members_;
};

}  // namespace korvath::config
