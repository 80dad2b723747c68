/*
 * Walks the shipped resource table and checks that each buff id in a row's list is a key of
 * BuffCfg.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "korvath/config/rows/Buffs.h"
#include "support/ShippedTables.h"

namespace korvath::config {
namespace {

TEST(BuffReferences, EveryBuffOfAResourceHasARow) {
  for (const auto& resource : shipped<CKbuffCfg>()) {
    for (const std::int64_t buff : resource.buff) EXPECT_TRUE(shipped<BuffCfg>().contains(buff)) << buff;
  }
}

}  // namespace
}  // namespace korvath::config
