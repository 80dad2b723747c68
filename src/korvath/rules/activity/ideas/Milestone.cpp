/*
 * Builds ladders of thresholds and rewards, and filters their steps. Both `laddersOfLists`
 * overloads go through `laddersOf`, which makes one ladder of each pair of lists by calling
 * `ladder`, and that drops the steps without a reward.
 */
#include "korvath/rules/activity/ideas/Milestone.h"

namespace korvath::rules {

using namespace config;

namespace {

template <class Reward>
Ladders laddersOf(FamilyView<std::vector<std::int64_t>> thresholds, FamilyView<std::vector<Reward>> rewards) {
  // The column's number is not kept in the ladder, whose steps are numbered within their own
  // lists.
  const auto ladderOfLists = [](std::int64_t, const auto& steps, const auto& grants) { return ladder(steps, grants); };
  return zip(ladderOfLists, thresholds, rewards);
}

}  // namespace

Ladder reached(Ladder ladder, std::int64_t total) {
  // Tests every step, as thresholds may be unsorted: steps at 50, 200 and 100 with a total of 120
  // leave 50 and 100.
  std::erase_if(ladder, [&](const Milestone& step) { return step.threshold > total; });
  return ladder;
}

Ladder withoutEmptySteps(Ladder steps) {
  std::erase_if(steps, [](const Milestone& step) { return step.reward.empty(); });
  return steps;
}

Ladders laddersOfLists(FamilyView<std::vector<std::int64_t>> thresholds, FamilyView<std::vector<Bundle>> rewards) {
  return laddersOf(thresholds, rewards);
}

Ladders laddersOfLists(FamilyView<std::vector<std::int64_t>> thresholds, FamilyView<std::vector<ItemPair>> rewards) {
  return laddersOf(thresholds, rewards);
}

}  // namespace korvath::rules
