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
  struct FirstUse {
    config::Value source;
    std::string where;
  };
  std::map<std::int64_t, FirstUse> uses;
  forEachShippedTwin([&](const config::Module& module, const config::AnyTable& table, std::int64_t key,
                         std::string_view sourceName, std::int64_t twin) {
    const auto source = table.field(key, sourceName);
    if (!source) return;
    std::string where = std::string{module.path} + ", row " + std::to_string(key) + ", " + std::string{sourceName};
    const auto [first, isNew] = uses.try_emplace(twin, FirstUse{*source, where});
    EXPECT_TRUE(isNew || first->second.source == *source)
        << "text " << twin << " is the twin of " << first->second.where << " and of " << where;
  });
  EXPECT_FALSE(uses.empty());
}

}  // namespace
}  // namespace korvath::rules
