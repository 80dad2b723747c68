#include "korvath/rules/activity/ideas/Milestone.h"

namespace korvath::rules {

Ladder reached(Ladder ladder, std::int64_t total) {
  std::erase_if(ladder, [&](const Milestone& step) { return step.threshold > total; });
  return ladder;
}

Ladder withoutEmptySteps(Ladder steps) {
  std::erase_if(steps, [](const Milestone& step) { return step.reward.empty(); });
  return steps;
}

}  // namespace korvath::rules
