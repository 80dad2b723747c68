#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/rows/Shapes.h"

// The items that a table grants or asks for.

namespace korvath::rules {

/// Tables write a bundle in full, as its one item, or as one item that may be left blank.
inline config::Bundle asBundle(const config::Bundle& bundle) { return bundle; }
inline config::Bundle asBundle(config::ItemPair item) { return {item}; }
inline config::Bundle asBundle(const std::optional<config::ItemPair>& item) {
  return item ? asBundle(*item) : config::Bundle{};
}

/// The sum of an item's counts, however often it is listed.
std::int64_t countOf(const config::Bundle& bundle, std::int64_t itemId);

/// Each item once, at its first place and with the sum of its counts.
config::Bundle summedByItem(const config::Bundle& bundle);

config::Bundle multiplied(config::Bundle bundle, std::int64_t times);

}  // namespace korvath::rules
