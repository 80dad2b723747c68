/*
 * Converts between battle ids and places in chapters, walks the chain of chapters, counts stars
 * and resolves battle drops. The two id conversions share one validity check and are inverses of
 * each other. Drop functions answer only for battles whose type code says that each entry is
 * rolled on its own, and give no value otherwise.
 */
#include "korvath/rules/Campaign.h"

#include <algorithm>
#include <cstddef>

#include "korvath/rules/Arithmetic.h"
#include "korvath/rules/Lists.h"

namespace korvath::rules {

using config::ZhangJieCfg;
using config::ZhanYiCfg;

namespace {

constexpr std::int64_t kFirstChapter = 1;
constexpr std::int64_t kChapterOffset = 12;
constexpr std::int64_t kIdsPerChapter = 100;
constexpr std::int64_t kMostStars = 3;
constexpr std::int64_t kEachEntryRolled = 2;

bool isValid(BattlePlace battle) {
  // A place must stay below 100, or it would spill into the chapter digits and name a battle of
  // another chapter.
  return battle.chapter >= kFirstChapter && battle.place >= 1 && battle.place < kIdsPerChapter;
}

}  // namespace

std::optional<std::int64_t> battleIdOf(BattlePlace battle) {
  if (!isValid(battle)) return std::nullopt;
  // Chapter 1, place 3 gives (1 + 12) * 100 + 3 = 1303.
  return checkedAdd(checkedMultiply(checkedAdd(battle.chapter, kChapterOffset), kIdsPerChapter), battle.place);
}

std::optional<BattlePlace> placeOfBattle(std::int64_t battleId) {
  // 1303 splits back into chapter 1, place 3. Ids such as 1203 (chapter 0) or 1300 (place 0) are
  // refused by the check below.
  const BattlePlace battle{battleId / kIdsPerChapter - kChapterOffset, battleId % kIdsPerChapter};
  if (!isValid(battle)) return std::nullopt;
  return battle;
}

Rows<ZhangJieCfg> chapterChain(const config::Table<ZhangJieCfg>& chapters) {
  Rows<ZhangJieCfg> chain;
  const ZhangJieCfg* next = chapters.find(kFirstChapter);
  // Stops at a successor without a row, or at a chapter already in the chain, so rows that link
  // back in a circle cannot loop forever.
  while (next && !contains(chain, next)) {
    chain.push_back(next);
    next = chapters.find(next->houzhi_id);
  }
  return chain;
}

std::vector<BattleOnMap> battlesOnMap(const ZhangJieCfg& chapter) {
  const auto battle = [](std::int64_t, std::int64_t id, config::Point position) { return BattleOnMap{id, position}; };
  return zip(battle, chapter.zhanyi, chapter.zhanyi_pos);
}

std::optional<std::int64_t> starTotal(const ZhangJieCfg& chapter, const std::vector<std::int64_t>& stars) {
  // The list may be shorter than the chapter's battles, but not longer; the missing ones add
  // nothing.
  if (stars.size() > chapter.zhanyi.size()) return std::nullopt;
  std::int64_t total = 0;
  for (const std::int64_t won : stars) {
    if (won < 0 || won > kMostStars) return std::nullopt;
    total += won;
  }
  return total;
}

std::vector<std::int64_t> starMilestonesReached(const ZhangJieCfg& chapter, std::int64_t stars) {
  std::vector<std::int64_t> reached;
  for (const auto& [number, needed] : chapter.xingN()) {
    // Every milestone is tested, so the result does not depend on the thresholds rising.
    if (stars >= needed) reached.push_back(number);
  }
  return reached;
}

std::optional<Chance> battleDropChance(const ZhanYiCfg& battle, const config::BattleDrop& drop) {
  if (battle.gailvleixing != kEachEntryRolled) return std::nullopt;
  // The clamp keeps the chance between 0 and 1 even if the table holds a number outside that
  // range.
  return Chance{std::clamp<std::int64_t>(drop.chance, 0, kTenThousand), kTenThousand};
}

std::optional<config::Bundle> battleDropsGranted(const ZhanYiCfg& battle, const std::vector<config::BattleDrop>& drops,
                                                 const std::vector<std::int64_t>& rolls) {
  // Rolls and drops are matched by index, so their numbers must agree.
  if (battle.gailvleixing != kEachEntryRolled || rolls.size() != drops.size()) return std::nullopt;
  config::Bundle granted;
  for (std::size_t i = 0; i < drops.size(); ++i) {
    // A roll runs from 0 to 9999. One outside that range voids the whole result, including drops
    // already granted in this loop.
    if (rolls[i] < 0 || rolls[i] >= kTenThousand) return std::nullopt;
    if (rollHits(drops[i].chance, rolls[i])) granted.push_back({drops[i].id, drops[i].count});
  }
  return granted;
}

}  // namespace korvath::rules
