#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace korvath::config {

/// The numbered columns of one row (`reward_1` to `reward_5`), in the order that the schema lists their numbers.
/// It refers to the row's cells and does not copy them.
template <class T>
class Family {
 public:
  struct Member {
    std::int64_t number;
    const T& value;
  };

  Family(std::initializer_list<Member> members) : members_(members) {}

  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }
  std::size_t size() const { return members_.size(); }

  /// The column with that number, or null.
  const T* find(std::int64_t number) const {
    for (const Member& member : members_) {
      if (member.number == number) return &member.value;
    }
    return nullptr;
  }

 private:
  std::vector<Member> members_;
};

}  // namespace korvath::config
