/*
 * Goes from an activity id through its catalogue row to the config modules named after the row's
 * `clientid`: one required main table and any companions.
 */
#include "korvath/rules/activity/Catalogue.h"

#include <string>

namespace korvath::rules {
namespace {

/// What a companion's name has between the activity id and `Cfg`.
constexpr const char* kCompanionKinds[] = {"Jump", "_Exchange", "_Qian", "_Rank", "_RenWu", "_Special"};

const config::Module* findModule(std::int64_t clientId, const std::string& kind) {
  // Client id 12121 with "_Qian" gives `Act_12121_QianCfg`, and an empty kind names the main
  // table.
  const std::string name = "Act_" + std::to_string(clientId) + kind + "Cfg";
  const config::Module* overseas = config::Module::find("res/abroad/config/" + name);
  // The overseas module wins where both folders have one.
  return overseas ? overseas : config::Module::find("res/config/" + name);
}

}  // namespace

std::optional<ActivityTables> tablesOf(const config::Table<config::ActivityCommonCfg>& catalogue,
                                       std::int64_t activityId) {
  const config::ActivityCommonCfg* activity = catalogue.find(activityId);
  // An unknown id leaves `main` null, so the function returns before the loop below dereferences
  // `activity`.
  const config::Module* main = activity ? findModule(activity->clientid, "") : nullptr;
  if (!main) return std::nullopt;

  ActivityTables tables{main, {}};
  for (const char* kind : kCompanionKinds) {
    if (const config::Module* companion = findModule(activity->clientid, kind)) tables.companions.push_back(companion);
  }
  return tables;
}

}  // namespace korvath::rules
