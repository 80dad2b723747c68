/*
 * Checks the module list and the files under `res` against each other, so that neither has an
 * entry the other lacks.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/ShippedTables.h"

namespace korvath::config {
namespace {

TEST(ShippedData, EveryModuleLoadsAndHasRows) {
  for (const Module* module : Module::all()) {
    EXPECT_NO_THROW(EXPECT_GT(shippedTables().load(module->path).size(), 0U) << module->path);
  }
}

TEST(ShippedData, EveryFileBelongsToAModule) {
  const std::filesystem::path root = KORVATH_DATA_DIR;
  for (const auto& file : std::filesystem::recursive_directory_iterator{root / "res"}) {
    if (file.is_directory()) continue;
    // A module's path has no root or extension: `res/abroad/config/ShopCfg.json` is looked up as
    // `res/abroad/config/ShopCfg`.
    EXPECT_TRUE(Module::find(file.path().lexically_relative(root).replace_extension().generic_string())) << file;
  }
}

}  // namespace
}  // namespace korvath::config
