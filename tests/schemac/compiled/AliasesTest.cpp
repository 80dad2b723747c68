#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "korvath/config/Tables.h"
#include "korvath/config/rows/Aliases.h"

// A tuple that holds a type through an alias reads the same data as one that holds the type itself.

namespace korvath {
namespace {

/// What the element `b` of a row's tuple reads as, or what its load is refused for, after the file's name.
template <class Row>
using Read = std::variant<std::string, std::remove_cvref_t<decltype(std::declval<Row&>().cell.b)>>;

template <class Row>
Read<Row> read(const std::string& cell) {
  const config::Tables tables{[&](const std::string&) { return R"({"1": {"cell": )" + cell + "}}"; }};
  try {
    return tables.get<Row>().find(1)->cell.b;
  } catch (const config::TableError& error) {
    const std::string_view what = error.what();
    return std::string{what.substr(what.find(".json:") + 5)};
  }
}

TEST(Aliases, ATupleReadsAlikeThroughAnAliasAndThroughItsType) {
  for (const std::string cell : {"[1, []]", "[1]", "[1, [2]]", "[1, [2, 3]]", "[1, [], 3]", "[1, [[]]]"}) {
    EXPECT_EQ(read<config::ViaAliasCfg>(cell), read<config::ViaTupleCfg>(cell)) << cell;
    EXPECT_EQ(read<config::ViaChainCfg>(cell), read<config::ViaTupleCfg>(cell)) << cell;
    EXPECT_EQ(read<config::PairViaAliasCfg>(cell), read<config::PairViaTupleCfg>(cell)) << cell;
    EXPECT_EQ(read<config::PairViaOptionalCfg>(cell), read<config::PairViaTupleCfg>(cell)) << cell;
  }
  // An optional tuple is `[]` where it is none, and may not be left out.
  EXPECT_EQ(read<config::ViaAliasCfg>("[1, []]"), Read<config::ViaAliasCfg>{std::nullopt});
  EXPECT_EQ(read<config::PairViaAliasCfg>("[1, []]"), Read<config::PairViaAliasCfg>{std::nullopt});
  EXPECT_EQ(read<config::ViaAliasCfg>("[1, [2]]"), Read<config::ViaAliasCfg>{config::OptOnly{.x = 2}});
  EXPECT_EQ(read<config::ViaAliasCfg>("[1]"),
            Read<config::ViaAliasCfg>{":1:18: row 1, field cell: the tuple has too few elements"});
}

// A table whose only column is an alias of a map has rows that are maps.
TEST(Aliases, ARowIsAMapThroughAnAlias) {
  const std::string text = R"({"1": {"5": 6, "7": 8}})";
  const config::Tables tables{[&](const std::string&) { return text; }};
  const config::CellsViaAliasCfg* row = tables.get<config::CellsViaAliasCfg>().find(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->cells, tables.get<config::CellsCfg>().find(1)->cells);
  EXPECT_EQ(row->cells.size(), 2U);
}

}  // namespace
}  // namespace korvath
