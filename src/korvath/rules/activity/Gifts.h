#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/Rows.h"
#include "korvath/rules/OneOf.h"
#include "korvath/rules/Select.h"

// The limited-time gift packs behind a slot or group, the gifts of set server-open days, and the VIP chests.

namespace korvath::rules {

/// The packs of a gift group in the order of offering, without those that have no row; empty for an unknown group.
Rows<config::LibaorewardCfg> giftPacksOfGroup(const config::Table<config::XianshilbCfg>& groups,
                                              const config::Table<config::LibaorewardCfg>& packs, std::int64_t groupId);

/// The same for the group that a slot names; empty for an unknown slot.
template <
    OneOf<config::Act_12078Cfg, config::Act_12079Cfg, config::Act_12080Cfg, config::Act_12081Cfg, config::Act_12082Cfg>
        Slot>
Rows<config::LibaorewardCfg> giftPacksOfSlot(const config::Table<Slot>& slots,
                                             const config::Table<config::XianshilbCfg>& groups,
                                             const config::Table<config::LibaorewardCfg>& packs, std::int64_t slot) {
  const Slot* row = slots.find(slot);
  return row ? giftPacksOfGroup(groups, packs, row->giftID) : Rows<config::LibaorewardCfg>{};
}

/// The gift of one of a new server's first days, counted from 1; none for any other day.
std::optional<config::Bundle> openDayGift(const config::Table<config::KaiFuLiBaoCfg>& gifts,
                                          std::int64_t serverOpenDay);

struct PaidGift {
  std::int64_t line = 0;
  std::int64_t giftId = 0;
  std::int64_t vipLevel = 0;  ///< the lowest that may buy

  bool operator==(const PaidGift&) const = default;
};

struct GiftStage {
  std::int64_t number = 0;  ///< from 1
  std::int64_t serverOpenDay = 0;
  std::int64_t freeGiftId = 0;
  std::vector<PaidGift> paidGifts;

  bool operator==(const GiftStage&) const = default;
};

/// The stages whose day has come. A stage stays open when the next one opens.
std::vector<GiftStage> openGiftStages(const config::Act_12092Cfg& row, std::int64_t serverOpenDay);

/// The count of VIP chest 1, 2 or 3 at a VIP level, from 0; none for any other chest or a level that is not listed.
std::optional<std::int64_t> vipChestCount(const config::Act_12015Cfg& row, std::int64_t chest, std::int64_t vipLevel);

}  // namespace korvath::rules
