#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "korvath/net/Proto/ProtoFactory.h"
#include "net/EveryClass.h"

// The counts to update when a message or a record is added, removed or changed. They are kept apart from the test
// over every class, which takes long to compile.

namespace korvath::net {
namespace {

// Both ends of a connection must hold the same catalogue: these numbers change only together with the servers.
TEST(EveryClass, TheCatalogueIsTheOneThatTheServersSpeak) {
  Census census;
  for (const PartCensus& part : partCensuses()) census += part.records();
  EXPECT_EQ(census.classes, 237);
  EXPECT_EQ(census.fields(), 2464);

  for (const PartCensus& part : partCensuses()) census += part.messages();
  EXPECT_EQ(census.classes, 237 + 1793);
  EXPECT_EQ(census.withoutFields, 371);
  EXPECT_EQ((std::vector{census.numbers, census.strings, census.plainLists, census.embedded, census.recordLists}),
            (std::vector{4540, 669, 163, 243, 620}));

  std::set<int> groups;
  int entries = 0;
  for (int opcode = 0; opcode <= 65535; ++opcode) {
    if (!ProtoFactory::find(opcode)) continue;
    groups.insert(opcode / 100);
    ++entries;
  }
  EXPECT_EQ(entries, 1793);
  EXPECT_EQ(groups.size(), 56U);
}

}  // namespace
}  // namespace korvath::net
