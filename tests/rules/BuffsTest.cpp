/*
 * Tests the buffs listed for a resource: one table maps the resource to buff ids, and a second
 * supplies the rows for those ids. A resource that has no buffs gives an empty list.
 */
#include "korvath/rules/Buffs.h"

#include <gmock/gmock.h>

#include "support/ShippedTables.h"
#include "support/TablesFrom.h"

namespace korvath::rules {
namespace {

using config::BuffCfg;
using config::CKbuffCfg;
using testing::ElementsAre;

TEST(Buffs, OnlyResourcesHaveBuffs) {
  EXPECT_THAT(keysOf(resourceBuffs(shipped<CKbuffCfg>(), shipped<BuffCfg>(), 20000004)), ElementsAre(207));
  EXPECT_TRUE(resourceBuffs(shipped<CKbuffCfg>(), shipped<BuffCfg>(), 20000001).empty());
}

TEST(Buffs, ABuffWithoutARowIsPassedOver) {
  const config::Tables tables = tablesFrom({{"CKbuffCfg", R"({"20000002": {"buff": [1201, 7, 205]}})"}});
  // The list's own order is kept, so 1201 stays ahead of the smaller 205.
  EXPECT_THAT(keysOf(resourceBuffs(tables.get<CKbuffCfg>(), shipped<BuffCfg>(), 20000002)), ElementsAre(1201, 205));
}

}  // namespace
}  // namespace korvath::rules
