#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "schemac/Catalogue.h"

namespace schemac {
namespace {

// Longer than the stack would take as calls: records `Link0` ... each holding the next, and the last holding the
// first. Made by hand, as parsing so many would take far longer than ordering them.
TEST(Catalogue, OrdersALongChainOfRecordsAndFindsItsCycle) {
  constexpr std::size_t kLength = 30000;
  std::vector<SchemaFile> files(1);
  files[0].path = "records/chain.schema";
  files[0].declarations.resize(kLength);
  for (std::size_t link = 0; link < kLength; ++link) {
    Declaration& record = files[0].declarations[link];
    record.kind = Kind::Record;
    record.name = "Link" + std::to_string(link);
    record.fields.resize(1);
    record.fields[0].type.name = "Link" + std::to_string((link + 1) % kLength);
  }
  const Catalogue catalogue{std::move(files)};

  std::vector<Declarations> cycles;
  const Declarations ordered =
      catalogue.inDependencyOrder(catalogue.all(), [&](const Declarations& cycle) { cycles.push_back(cycle); });
  ASSERT_EQ(ordered.size(), kLength);
  EXPECT_EQ(ordered.front()->name, "Link29999");
  EXPECT_EQ(ordered.back()->name, "Link0");
  ASSERT_EQ(cycles.size(), 1U);
  ASSERT_EQ(cycles[0].size(), kLength);
  EXPECT_EQ(cycles[0].front()->name, "Link0");
  EXPECT_EQ(cycles[0].back()->name, "Link29999");
}

// Aliases `Alias0` ... each naming the next, the last naming a tuple, and two that name each other: each alias of the
// chain stands for the tuple, and each of the two for itself.
TEST(Catalogue, ResolvesEveryAliasOfALongChainAndLeavesACycleAsItIs) {
  constexpr std::size_t kLength = 30000;
  std::vector<SchemaFile> files(1);
  files[0].path = "tables/chain.schema";
  const auto declare = [&](Kind kind, const std::string& name, const std::string& target) {
    Declaration& declaration = files[0].declarations.emplace_back();
    declaration.kind = kind;
    declaration.name = name;
    declaration.target.name = target;
  };
  for (std::size_t link = 0; link < kLength; ++link) {
    declare(Kind::Alias, "Alias" + std::to_string(link), "Alias" + std::to_string(link + 1));
  }
  declare(Kind::Alias, "Alias" + std::to_string(kLength), "Pair");
  declare(Kind::Tuple, "Pair", "");
  declare(Kind::Alias, "Loop", "Back");
  declare(Kind::Alias, "Back", "Loop");
  const Catalogue catalogue{std::move(files)};

  for (std::size_t link = 0; link <= kLength; link += 1000) {
    Type alias;
    alias.name = "Alias" + std::to_string(link);
    EXPECT_EQ(catalogue.resolve(alias).name, "Pair");
    EXPECT_TRUE(catalogue.is(alias, Kind::Tuple));
  }
  Type loop;
  loop.name = "Loop";
  EXPECT_EQ(&catalogue.resolve(loop), &loop);
  EXPECT_EQ(catalogue.aliased("Back"), nullptr);
  Type pair;
  pair.name = "Pair";
  EXPECT_EQ(&catalogue.resolve(pair), &pair);
}

}  // namespace
}  // namespace schemac
