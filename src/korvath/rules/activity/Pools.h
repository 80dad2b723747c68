#pragma once

#include <cstdint>

#include "korvath/config/Rows.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/OneOf.h"
#include "korvath/rules/activity/ideas/Prize.h"

// The pools of every activity that draws items:
//
//   const PrizePool pool = drawPool(row);
//   if (const auto prize = pick(pool, randomBelow(totalWeight(pool)))) show(prize->reward);
//
// The pools of drops are in Drops.h, and those that a draw adds on the side in SpecialDraws.h.

namespace korvath::rules {

// One pool a row.

template <
    OneOf<config::Act_12039Cfg, config::Act_12062Cfg, config::Act_12072Cfg, config::Act_12077Cfg, config::Act_12083Cfg,
          config::Act_12100Cfg, config::Act_12105Cfg, config::Act_12118Cfg, config::Act_12133Cfg, config::Act_12147Cfg,
          config::Act_12148Cfg, config::Act_12151Cfg, config::Act_12170Cfg>
        Row>
PrizePools pools(const Row& row) {
  return {asPrizes(row.reward)};
}

/// The class code of activity 12058 counts as points, since nothing else feeds its milestones.
template <OneOf<config::Act_12031_SpecialCfg, config::Act_12058Cfg, config::Act_12066Cfg> Row>
PrizePools pools(const Row& row) {
  return {asPrizes(row.reward, FourthNumber::Points)};
}

template <OneOf<config::Act_12028Cfg, config::Act_12155Cfg> Row>
PrizePools pools(const Row& row) {
  return {asPrizes(row.creward)};
}

inline PrizePools pools(const config::Act_12005Cfg& row) { return {asPrizes(row.lotteryreward)}; }
inline PrizePools pools(const config::Act_12027Cfg& row) { return {asPrizes(row.jiangli)}; }
/// One draw, like any other: its two weights of 1000 count against their total, so each comes half of the time.
inline PrizePools pools(const config::Act_12087Cfg& row) { return {asPrizes(row.reward_1)}; }
inline PrizePools pools(const config::Act_12115Cfg& row) { return {asPrizes(row.sdreward)}; }

inline PrizePools pools(const config::Act_12013Cfg& row) {
  const auto prize = [](const config::ValuedPoolEntry& entry) {
    return Prize{.reward = {{entry.id, entry.count}}, .weight = entry.weight};
  };
  return {mapped(row.reward, prize)};
}

/// A prize is one card, so `itemChance` gives a card's share.
template <OneOf<config::Act_12169Cfg, config::Act_12193Cfg> Row>
PrizePools pools(const Row& row) {
  const auto prize = [](config::WeightedCard card) { return Prize{.reward = {{card.id, 1}}, .weight = card.weight}; };
  return {mapped(row.kaArray, prize)};
}

// Numbered columns that are drawn as one pool.

/// The weights count against their own total, so a recruitment never comes back empty.
inline PrizePools pools(const config::Act_12012Cfg& row) {
  const auto prize = [](std::int64_t slot, const config::Bundle& reward, std::int64_t weight) {
    return Prize{.group = slot, .reward = reward, .weight = weight};
  };
  return {zip(prize, row.reward_N(), row.gailv_N())};
}

inline PrizePools pools(const config::Act_12064Cfg& row) { return {drawnAsOne(row.reward_N())}; }
inline PrizePools pools(const config::Act_12104Cfg& row) {
  return {drawnAsOne(row.recopose_N(), FourthNumber::Points)};
}

template <OneOf<config::Act_12076Cfg, config::Act_12171Cfg> Row>
PrizePools pools(const Row& row) {
  return {drawnAsOne(row.reward_N(), FourthNumber::Points)};
}

// Several pools a row, each drawn against its own total.

template <OneOf<config::Act_12032Cfg, config::Act_12055Cfg> Row>
PrizePools pools(const Row& row) {
  return drawnApart(row.reward_N());
}

template <OneOf<config::Act_12103Cfg, config::Act_12106Cfg, config::Act_12114Cfg, config::Act_12139Cfg> Row>
PrizePools pools(const Row& row) {
  return drawnApart(row.chests_N(), FourthNumber::Points);
}

inline PrizePools pools(const config::Act_12018Cfg& row) { return drawnApart(row.iconshow_N()); }
inline PrizePools pools(const config::Act_12031Cfg& row) { return drawnApart(row.creward_N()); }
inline PrizePools pools(const config::Act_12056Cfg& row) { return drawnApart(row.cjreward_N()); }
inline PrizePools pools(const config::MeiRiDengLuCfg& row) { return drawnApart(row.award_N()); }

/// For clearing green, blue and yellow icons.
inline PrizePools pools(const config::Act_12137Cfg& row) { return drawnApart(row.xcreward_N()); }

/// The pools of the first list, then those of the second.
inline PrizePools pools(const config::Act_12037Cfg& row) {
  PrizePools all;
  for (const auto& list : row.reward_N()) {
    for (const config::Pool& entries : list.value) all.push_back(asPrizes(entries));
  }
  return all;
}

/// The pool of a row; of several, the one at `number`, counted from 1. Empty for a number it does not have.
template <class Row>
PrizePool drawPool(const Row& row, std::int64_t number = 1) {
  return copyOf(atNumber(pools(row), number)).value_or(PrizePool{});
}

}  // namespace korvath::rules
