/*
 * Orders the goods of both shops and answers what they cost, whether they are on sale and how many
 * purchases remain.
 */
#include "korvath/rules/Shop.h"

#include "korvath/rules/Arithmetic.h"
#include "korvath/rules/Limits.h"

namespace korvath::rules {

using config::ShopCfg;
using config::ShopWeekLimitCfg;

Rows<ShopCfg> shopTab(const config::Table<ShopCfg>& shop, std::int64_t tab) {
  return sortedBy(rowsWith(shop, &ShopCfg::type, tab), &ShopCfg::paixu);
}

std::int64_t unitPrice(const ShopCfg& goods, std::int64_t playerLevel) {
  std::int64_t price = goods.price;
  // The scan runs on after a match, so the last step reached wins and the steps must stand by
  // ascending level. With a price of 100 and steps 10 to 90 and 20 to 80, level 15 pays 90.
  for (const config::LevelPrice& step : goods.level_price) {
    if (step.level <= playerLevel) price = step.price;
  }
  return price;
}

std::optional<std::int64_t> totalPrice(const ShopCfg& goods, std::int64_t playerLevel, std::int64_t count) {
  // A `max_number` below 1 leaves no count that can be bought.
  if (count < 1 || count > goods.max_number) return std::nullopt;
  return checkedMultiply(unitPrice(goods, playerLevel), count);
}

Rows<ShopWeekLimitCfg> weeklyGoods(const config::Table<ShopWeekLimitCfg>& shop) {
  return sortedBy(allRows(shop), &ShopWeekLimitCfg::paixu);
}

bool isOnSale(const ShopWeekLimitCfg& goods, std::int64_t playerLevel, std::int64_t serverOpenDay) {
  return playerLevel >= goods.level && serverOpenDay >= goods.kaifu_day;
}

std::optional<std::int64_t> purchasesLeft(const ShopWeekLimitCfg& goods, std::int64_t madeThisWeek) {
  return leftOfLimit(goods.week_limit, madeThisWeek);
}

}  // namespace korvath::rules
