#include "korvath/rules/activity/Goals.h"

#include <string_view>
#include <utility>
#include <vector>

#include "korvath/rules/Lists.h"

namespace korvath::rules {

GoalList goals(const config::Act_12107Cfg& row) {
  GoalList all = goalList(row.condition_N(), row.reward_N());
  all.push_back({6, row.condition_6, row.reward_6});
  all.push_back({7, row.condition_7, row.reward_7});
  all.push_back({8, row.condition_8, row.reward_8});
  return inDisplayOrder(std::move(all), row.paixu);
}

GoalList goals(const config::Act_12047Cfg& row, std::int64_t group) {
  const std::vector<std::int64_t>* amounts = row.aimnum_N().find(group);
  if (amounts == nullptr) return {};
  return goalList(*amounts, *row.reward_N().find(group), *row.style_N().find(group));
}

std::optional<std::int64_t> goalBuilding(const config::Act_12047Cfg& row, std::int64_t group, std::int64_t number) {
  return copyOf(inNumberedList(row.duiyingID_N(), group, number));
}

std::optional<JumpCode> goalScreen(const config::Act_12047Cfg& row, std::int64_t group, std::int64_t number) {
  const std::string_view* code = inNumberedList(row.skip_N(), group, number);
  return code ? splitJumpCode(*code) : std::nullopt;
}

}  // namespace korvath::rules
