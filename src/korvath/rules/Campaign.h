#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/rows/Campaign.h"
#include "korvath/rules/Select.h"
#include "korvath/rules/Weights.h"

// The campaign's chapters, battles, stars and drops. The labels of a chapter's `zhangjiejiangli` are
// `texts.of(chapter.zhangjiejiangli, &config::DropLabel::label, chapter.zhangjiejiangli_hw)`.

namespace korvath::rules {

/// What a battle id spells.
struct BattlePlace {
  std::int64_t chapter = 0;
  std::int64_t place = 0;  ///< within the chapter, from 1

  bool operator==(const BattlePlace&) const = default;
};

/// A battle and where its chapter's map shows it.
struct BattleOnMap {
  std::int64_t battleId = 0;
  config::Point position;

  bool operator==(const BattleOnMap&) const = default;
};

/// None for a chapter below 1 or a place outside 1 to 99. The battle need not have a row.
std::optional<std::int64_t> battleIdOf(BattlePlace battle);

/// None for a number that `battleIdOf` never gives.
std::optional<BattlePlace> placeOfBattle(std::int64_t battleId);

/// The chapters in playing order from chapter 1, up to a link that has no row or leads back.
Rows<config::ZhangJieCfg> chapterChain(const config::Table<config::ZhangJieCfg>& chapters);

/// The chapter's battles in chain order; one that has no position is left out.
std::vector<BattleOnMap> battlesOnMap(const config::ZhangJieCfg& chapter);

/// The sum of the stars won in a chapter's battles; none for more results than battles, or a result outside 0 to 3.
std::optional<std::int64_t> starTotal(const config::ZhangJieCfg& chapter, const std::vector<std::int64_t>& stars);

/// The numbers, from 1, of the milestones that a star total reaches. `xingNjiangli()` has their rewards.
std::vector<std::int64_t> starMilestonesReached(const config::ZhangJieCfg& chapter, std::int64_t stars);

/// The chance of an entry of one of the battle's reward lists; none unless the battle rolls each entry on its own.
std::optional<Chance> battleDropChance(const config::ZhanYiCfg& battle, const config::BattleDrop& drop);

/// What one of the battle's reward lists grants, given a roll from 0 to 9999 for each entry. None for any other
/// rolls, and unless the battle rolls each entry on its own.
std::optional<config::Bundle> battleDropsGranted(const config::ZhanYiCfg& battle,
                                                 const std::vector<config::BattleDrop>& drops,
                                                 const std::vector<std::int64_t>& rolls);

}  // namespace korvath::rules
