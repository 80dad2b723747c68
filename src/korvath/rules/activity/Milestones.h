#pragma once

#include <cstdint>

#include "korvath/config/Rows.h"
#include "korvath/config/Table.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/OneOf.h"
#include "korvath/rules/activity/ideas/Milestone.h"

// The milestones of every activity that has any:
//
//   for (const Milestone& step : reached(milestones(row), total)) show(step.reward);
//
// Where a table holds one step a row, or one ladder for all its rows, pass the table in place of a row.

namespace korvath::rules {

// One ladder a row.

template <
    OneOf<config::Act_12012_QianCfg, config::Act_12018Cfg, config::Act_12027Cfg, config::Act_12028Cfg,
          config::Act_12031Cfg, config::Act_12056Cfg, config::Act_12062Cfg, config::Act_12068Cfg, config::Act_12069Cfg,
          config::Act_12072Cfg, config::Act_12073Cfg, config::Act_12077Cfg, config::Act_12083Cfg, config::Act_12084Cfg,
          config::Act_12090Cfg, config::Act_12091Cfg, config::Act_12093Cfg, config::Act_12097Cfg, config::Act_12100Cfg,
          config::Act_12104Cfg, config::Act_12105Cfg, config::Act_12111Cfg, config::Act_12118Cfg, config::Act_12120Cfg,
          config::Act_12121Cfg, config::Act_12133Cfg, config::Act_12134Cfg, config::Act_12136Cfg, config::Act_12139Cfg,
          config::Act_12147Cfg, config::Act_12148Cfg, config::Act_12151Cfg, config::Act_12152Cfg, config::Act_12155Cfg,
          config::Act_12157Cfg, config::Act_12170Cfg>
        Row>
Ladders ladders(const Row& row) {
  return {ladder(row.condition_N(), row.reward_N())};
}

template <OneOf<config::Act_12009Cfg, config::Act_12042Cfg> Row>
Ladders ladders(const Row& row) {
  return {ladder(row.condition_N(), row.cumreward_N())};
}

template <OneOf<config::Act_12032Cfg, config::Act_12037Cfg> Row>
Ladders ladders(const Row& row) {
  return {ladder(row.condition_N(), row.conreward_N())};
}

inline Ladders ladders(const config::Act_12007Cfg& row) { return {ladder(row.condition, row.cumreward)}; }
inline Ladders ladders(const config::Act_12020Cfg& row) { return {ladder(row.selfmubiao_N(), row.selfreward_N())}; }
inline Ladders ladders(const config::Act_12021Cfg& row) { return {ladder(row.value_N(), row.reward_N())}; }
inline Ladders ladders(const config::Act_12033Cfg& row) { return {ladder(row.ownaim_N(), row.ownreward_N())}; }
inline Ladders ladders(const config::Act_12044Cfg& row) { return {ladder(row.tiaozhan, row.tiaozhanreward)}; }
inline Ladders ladders(const config::Act_12048Cfg& row) { return {ladder(row.shouchong_N(), row.screward_N())}; }
inline Ladders ladders(const config::Act_12050Cfg& row) { return {ladder(row.upLevel_N(), row.lzreward_N())}; }
inline Ladders ladders(const config::Act_12053Cfg& row) { return {ladder(row.gifttime_N(), row.reward_N())}; }
inline Ladders ladders(const config::Act_12057Cfg& row) { return {ladder(row.leijicz_N(), row.ljreward_N())}; }
inline Ladders ladders(const config::Act_12058Cfg& row) { return {ladder(row.jfrequire_N(), row.jfreward_N())}; }
inline Ladders ladders(const config::Act_12060Cfg& row) { return {ladder(row.recharge_N(), row.reward_N())}; }
inline Ladders ladders(const config::Act_12063Cfg& row) { return {ladder(row.mubiao_N(), row.reward_N())}; }
/// The five thresholds are equal and, like every other, stand for the total: 300 gold recharged reaches all five.
inline Ladders ladders(const config::Act_12112Cfg& row) { return {ladder(row.chongzhi_N(), row.reward_N())}; }
inline Ladders ladders(const config::Act_12129Cfg& row) { return {ladder(row.time_N(), row.olaward_N())}; }
inline Ladders ladders(const config::Act_12130Cfg& row) { return {ladder(row.huoyue_N(), row.award_N())}; }
inline Ladders ladders(const config::Act_12171Cfg& row) { return {ladder(row.condition, row.reward)}; }
inline Ladders ladders(const config::Act_12176Cfg& row) { return {ladder(row.value, row.reward)}; }
inline Ladders ladders(const config::Act_12182Cfg& row) { return {ladder(row.targetNum, row.targetReward)}; }
inline Ladders ladders(const config::Act_12183Cfg& row) { return {ladder(row.chongzhiEdu, row.chongzhiReward)}; }

/// Step 1 has no threshold, and so is no milestone.
inline Ladders ladders(const config::Act_12061Cfg& row) {
  return {withoutEmptySteps({{2, row.recharge_2, row.reward_2}})};
}

// Several ladders a row, each on a total of its own.

inline Ladders ladders(const config::Act_12016Cfg& row) { return laddersOfLists(row.chongzhi_N(), row.reward_N()); }
inline Ladders ladders(const config::Act_12022Cfg& row) { return laddersOfLists(row.cishu_N(), row.reward_N()); }

/// Military merit, then gold recharged.
inline Ladders ladders(const config::Act_12038Cfg& row) {
  return {ladder(row.pujungong, row.pureward), ladder(row.techongzhi, row.tereward)};
}

inline Ladders ladders(const config::Act_12059Cfg& row) {
  return {ladder(row.ptrequire, row.ptreward), ladder(row.xyrequire, row.xyreward),
          ladder(row.jfrequire, row.jfreward)};
}

/// Gold recharged, then the amount spent.
inline Ladders ladders(const config::Act_12075Cfg& row) {
  return {ladder(row.condition_N(), row.reward_N()), ladder(row.cost_N(), row.coreward_N())};
}

/// Gold recharged, then the participation that earns the grand prizes.
template <OneOf<config::Act_12096Cfg, config::Act_12140Cfg> Row>
Ladders ladders(const Row& row) {
  return {ladder(row.condition_N(), row.reward_N()), ladder(row.canyu, row.bigreward_N())};
}

/// The draw points of each chest.
template <OneOf<config::Act_12103Cfg, config::Act_12106Cfg, config::Act_12114Cfg> Row>
Ladders ladders(const Row& row) {
  return laddersOfLists(row.mark_N(), row.gift_N());
}

/// Gold recharged, then lucky value.
inline Ladders ladders(const config::Act_12116Cfg& row) {
  return {ladder(row.condition_N(), row.reward_N()), ladder(row.giftup, row.gift)};
}

/// Activity points, then the activity's own points.
inline Ladders ladders(const config::Act_12128Cfg& row) {
  const auto unpack = [](std::int64_t number, const config::PointLadderStep& step) {
    return Milestone{number, step.threshold, {step.first, step.second}};
  };
  return {ladder(row.huoyuesum_N(), row.award_N()), zip(unpack, row.jifenReward)};
}

/// The player's points, then the whole server's.
inline Ladders ladders(const config::Act_12154Cfg& row) {
  return {ladder(row.grpoint, row.grreward), ladder(row.qfpoint, row.qfreward)};
}

/// The days on which each pack was bought.
inline Ladders ladders(const config::Act_12158Cfg& row) { return laddersOfLists(row.day_N(), row.leireward_N()); }

inline Ladders ladders(const config::Act_12195Cfg& row) {
  return {ladder(row.ldConditionN(), row.ldRewardN()), ladder(row.jsConditionN(), row.jsRewardN())};
}

// One ladder a table.

inline Ladders ladders(const config::Table<config::Act_12002Cfg>& table) {
  return {ladderOfRows(table, &config::Act_12002Cfg::condition, &config::Act_12002Cfg::cumreward)};
}

template <OneOf<config::Act_12023Cfg, config::Act_12024Cfg> Row>
Ladders ladders(const config::Table<Row>& table) {
  return {ladderOfRows(table, &Row::value, &Row::reward)};
}

inline Ladders ladders(const config::Table<config::Act_12025Cfg>& table) {
  return {ladderOfRows(table, &config::Act_12025Cfg::chongzhi, &config::Act_12025Cfg::reward)};
}

inline Ladders ladders(const config::Table<config::Act_12110Cfg>& table) {
  return {ladderOfRows(table, &config::Act_12110Cfg::time, &config::Act_12110Cfg::wzreward)};
}

/// Row 1 holds the personal targets of the whole activity.
template <OneOf<config::Act_12003Cfg, config::Act_12006Cfg, config::Act_12008Cfg, config::Act_12014Cfg> Row>
Ladders ladders(const config::Table<Row>& table) {
  const Row* first = table.find(1);
  return {first ? ladder(first->grmubiao, first->grreward) : Ladder{}};
}

/// The ladder of a row or table; of several, the one at `track`, counted from 1. Empty for a track it does not have.
template <class Source>
Ladder milestones(const Source& source, std::int64_t track = 1) {
  return copyOf(atNumber(ladders(source), track)).value_or(Ladder{});
}

}  // namespace korvath::rules
