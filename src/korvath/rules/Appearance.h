#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "korvath/config/rows/Appearance.h"
#include "korvath/rules/Select.h"

// Who can have which avatar and fashion.

namespace korvath::rules {

/// What the gates of an avatar ask about a player.
struct PlayerStanding {
  std::int64_t vipLevel = 0;
  std::int64_t officeLevel = 0;
  std::int64_t corpsPosition = 0;
  std::set<std::int64_t> titles{};
  std::map<std::int64_t, std::int64_t> places{};  ///< by kind of ranking; the best place is 1
};

/// Whether the avatar is open to the player, who may still have to buy it. VIP and office levels are minimums, the
/// title must be among those held, the corps position must be the very one, and the place as good as `ranking` or
/// better.
bool meetsGates(const config::TouXiangCfg& avatar, const PlayerStanding& player);

/// The avatars of one sex that have neither a price nor a gate, by id.
Rows<config::TouXiangCfg> freeAvatars(const config::Table<config::TouXiangCfg>& avatars, std::int64_t sex);

/// Whether a player of this military rank may buy the fashion.
bool meetsRankGate(const config::FashionPropCfg& fashion, std::int64_t militaryRank);

}  // namespace korvath::rules
