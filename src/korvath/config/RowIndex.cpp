/*
 * Puts each row in the first free slot from its hash on, the path that `find` retraces.
 */
#include "korvath/config/RowIndex.h"

#include <bit>

namespace korvath::config::detail {

// 5 rows need 15, rounded up to 16 slots.
std::size_t RowIndex::slotsFor(std::size_t rows) { return rows == 0 ? 0 : std::bit_ceil(kSlotsPerRow / 2 * rows); }

// Without rows the mask wraps to all ones, but `find` returns before using it.
RowIndex::RowIndex(std::span<const std::int64_t> keys, std::span<const void* const> rows)
    : slots_(slotsFor(keys.size())), mask_(slots_.size() - 1), secret_(hashSecret().first) {
  for (std::size_t index = 0; index < keys.size(); ++index) {
    std::size_t at = mixKey(keys[index], secret_) & mask_;
    while (slots_[at].row != nullptr) at = (at + 1) & mask_;
    slots_[at] = {keys[index], rows[index]};
  }
}

}  // namespace korvath::config::detail
