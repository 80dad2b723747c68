/*
 * Selects gifts from their tables by group, by server open day or by VIP level. Keys that the
 * tables lack give an empty list or none.
 */
#include "korvath/rules/activity/Gifts.h"

#include <cstddef>
#include <iterator>

#include "korvath/rules/Lists.h"

namespace korvath::rules {

using config::Bundle;
using config::LibaorewardCfg;
using config::XianshilbCfg;

Rows<LibaorewardCfg> giftPacksOfGroup(const config::Table<XianshilbCfg>& groups,
                                      const config::Table<LibaorewardCfg>& packs, std::int64_t groupId) {
  const XianshilbCfg* group = groups.find(groupId);
  return group ? rowsOfKeys(packs, group->reward) : Rows<LibaorewardCfg>{};
}

std::optional<Bundle> openDayGift(const config::Table<config::KaiFuLiBaoCfg>& gifts, std::int64_t serverOpenDay) {
  // The table is keyed by the open day itself, so a gift is found on its exact day only.
  const config::KaiFuLiBaoCfg* gift = gifts.find(serverOpenDay);
  return gift ? std::optional{gift->award} : std::nullopt;
}

std::vector<GiftStage> openGiftStages(const config::Act_12092Cfg& row, std::int64_t serverOpenDay) {
  // `number` is the stage's place in `openday` and also picks its gift from each paid line: stage
  // 2 takes the second gift of every line that has one.
  const auto stageOf = [&](std::int64_t number, std::int64_t day, std::int64_t freeGiftId) {
    GiftStage stage{number, day, freeGiftId, {}};
    for (const auto& [line, giftIds] : row.paygift_N()) {
      const std::int64_t* giftId = atNumber(giftIds, number);
      if (giftId) stage.paidGifts.push_back({line, *giftId, *row.vip_N().find(line)});
    }
    return stage;
  };
  std::vector<GiftStage> stages = zip(stageOf, row.openday, row.freegift);
  // Stages are dropped only after numbering, so the rest keep their numbers. With open days 1, 3
  // and 7, day 4 leaves the first two.
  std::erase_if(stages, [&](const GiftStage& stage) { return stage.serverOpenDay > serverOpenDay; });
  return stages;
}

std::optional<std::int64_t> vipChestCount(const config::Act_12015Cfg& row, std::int64_t chest, std::int64_t vipLevel) {
  const auto* counts = row.huangjin_N().find(chest);
  // VIP levels count from 0 and index the list directly, so three counts serve levels 0 to 2. The
  // negative check must come before the cast to an unsigned index.
  if (!counts || vipLevel < 0 || vipLevel >= std::ssize(*counts)) return std::nullopt;
  return (*counts)[static_cast<std::size_t>(vipLevel)];
}

}  // namespace korvath::rules
