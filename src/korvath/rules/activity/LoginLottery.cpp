/*
 * Turns one number for each list of a lottery row into a bundle of rewards. Both entry points
 * share one loop and differ in how a number selects an entry: by weighted roll, or by position
 * after the row is found by key.
 */
#include "korvath/rules/activity/LoginLottery.h"

#include "korvath/rules/Lists.h"
#include "korvath/rules/Weights.h"

namespace korvath::rules {
namespace {

/// The entries that `choose(list, number)` finds; none unless it finds one in every list.
template <class Choose>
std::optional<config::Bundle> oneOfEachList(const config::MeiRiDengLuCfg& lottery, const PerLotteryList& numbers,
                                            Choose choose) {
  config::Bundle rewards;
  for (const auto& list : lottery.award_N()) {
    // One reward is added per list, so the size of rewards is also the index of the current list:
    // with two stored, the third list takes numbers.at(2).
    const auto entry = choose(list.value, numbers.at(rewards.size()));
    // A failure discards the rewards gathered so far, so no partial bundle is returned.
    if (!entry) return std::nullopt;
    rewards.push_back({entry->id, entry->count});
  }
  return rewards;
}

}  // namespace

std::optional<config::Bundle> drawLoginLottery(const config::MeiRiDengLuCfg& lottery, const PerLotteryList& rolls) {
  return oneOfEachList(lottery, rolls, [](const config::Pool& list, std::int64_t roll) { return pick(list, roll); });
}

std::optional<config::Bundle> loginLotteryRewards(const config::Table<config::MeiRiDengLuCfg>& lotteries,
                                                  std::int64_t rewardKey, const PerLotteryList& indices) {
  const config::MeiRiDengLuCfg* lottery = lotteries.find(rewardKey);
  if (!lottery) return std::nullopt;
  return oneOfEachList(*lottery, indices,
                       [](const config::Pool& list, std::int64_t index) { return atNumber(list, index); });
}

}  // namespace korvath::rules
