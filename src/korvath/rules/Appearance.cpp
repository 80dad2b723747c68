/*
 * Tests a player's standing against the gates written in avatar and fashion rows. Free avatars go
 * through the same gate test with a default standing, so a new gate added there also narrows the
 * free list.
 */
#include "korvath/rules/Appearance.h"

namespace korvath::rules {

using config::TouXiangCfg;

namespace {

bool holdsPlace(const PlayerStanding& player, std::int64_t kind, std::int64_t worstPlace) {
  const auto held = player.places.find(kind);
  // A place below 1 counts as unranked; without that check a stored 0 would beat every limit.
  return held != player.places.end() && held->second >= 1 && held->second <= worstPlace;
}

}  // namespace

bool meetsGates(const TouXiangCfg& avatar, const PlayerStanding& player) {
  return player.vipLevel >= avatar.lv_vip && player.officeLevel >= avatar.lv_guanzhi &&
         (avatar.chenghaoID == 0 || player.titles.contains(avatar.chenghaoID)) &&
         (avatar.jt_position == 0 || player.corpsPosition == avatar.jt_position) &&
         (avatar.ranking == 0 || holdsPlace(player, avatar.rankl_type, avatar.ranking));
}

Rows<TouXiangCfg> freeAvatars(const config::Table<TouXiangCfg>& avatars, std::int64_t sex) {
  // Zero levels, no titles and no places: whatever gate is really set, this player fails it.
  const PlayerStanding newcomer;
  return rowsWhere(avatars, [&](const TouXiangCfg& avatar) {
    return avatar.sex == sex && avatar.cost_jinbi == 0 && meetsGates(avatar, newcomer);
  });
}

bool meetsRankGate(const config::FashionPropCfg& fashion, std::int64_t militaryRank) {
  return militaryRank >= fashion.junxian;
}

}  // namespace korvath::rules
