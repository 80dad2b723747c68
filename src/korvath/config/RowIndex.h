#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "korvath/config/KeyHash.h"

// The index of a table's rows by key: open addressing, probed in a line, over a hash that a file cannot aim at.
// Made once, then only read: any number of threads may read it at once.

namespace korvath::config::detail {

class RowIndex {
 public:
  /// Slots a row may take, at most: a power of two that is at least three times the rows, so that at most a third are
  /// full. Of 30,000 rows in twice as many slots, 23% were found past their first slot, a branch that could not be
  /// foreseen; in four times as many, 11%.
  static constexpr std::size_t kSlotsPerRow = 6;
  struct Slot {
    std::int64_t key;
    const void* row;  ///< null in an empty slot
  };

  /// The slots of an index of `rows` rows.
  static std::size_t slotsFor(std::size_t rows);

  RowIndex() = default;
  /// `rows[i]` is the row of `keys[i]`, and is not null; the keys are distinct.
  RowIndex(std::span<const std::int64_t> keys, std::span<const void* const> rows);

  /// Null for an unknown key.
  const void* find(std::int64_t key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t at = mixKey(key, secret_) & mask_;; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.row == nullptr || slot.key == key) return slot.row;
    }
  }

 private:
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::uint64_t secret_ = 0;
};

}  // namespace korvath::config::detail
