#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "korvath/config/Module.h"
#include "support/ShippedTables.h"

// Where two rows give one twin to different source texts, one of them shows the other's text in every language.

namespace korvath::rules {
namespace {

TEST(TextReferences, ATwinStandsForOneSourceText) {
  constexpr std::string_view kTwinSuffix = "_hw";
  struct FirstUse {
    config::Value source;
    std::string where;
  };
  std::map<std::int64_t, FirstUse> uses;
  for (const config::Module* module : config::Module::all()) {
    const config::AnyTable& table = shippedTables().load(*module);
    for (const config::Column& column : module->columns) {
      if (!column.name.ends_with(kTwinSuffix)) continue;
      const std::string_view sourceName = column.name.substr(0, column.name.size() - kTwinSuffix.size());
      for (const std::int64_t key : table.keys()) {
        const std::int64_t twin = *table.field(key, column.name).value().integer();
        const auto source = table.field(key, sourceName);
        if (twin == 0 || !source) continue;
        std::string where = std::string{module->path} + ", row " + std::to_string(key) + ", " + std::string{sourceName};
        const auto [first, isNew] = uses.try_emplace(twin, FirstUse{*source, where});
        EXPECT_TRUE(isNew || first->second.source == *source)
            << "text " << twin << " is the twin of " << first->second.where << " and of " << where;
      }
    }
  }
  EXPECT_FALSE(uses.empty());
}

}  // namespace
}  // namespace korvath::rules
