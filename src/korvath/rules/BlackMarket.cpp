/*
 * Looks up weighted pools, turns rolls into an offer of goods, and works out what one more
 * purchase costs and yields. Each roll picks a goods key from the pool of its quality and the
 * player's VIP level; the keys then select rows of the goods table, which are filtered by level
 * and sorted for display.
 */
#include "korvath/rules/BlackMarket.h"

#include <set>

#include "korvath/rules/Limits.h"

namespace korvath::rules {

using config::HeishiCfg;
using config::HSshangpinCfg;
using config::WeightedGoods;

const HeishiCfg* blackMarketPool(const config::Table<HeishiCfg>& pools, std::int64_t vipLevel, std::int64_t quality) {
  return firstRowWhere(pools,
                       [&](const HeishiCfg& pool) { return pool.viplvl == vipLevel && pool.quality == quality; });
}

std::optional<Chance> goodsChance(const HeishiCfg& pool, std::int64_t goodsKey) {
  return chanceOfAny(pool.item, [&](const WeightedGoods& entry) { return entry.goods == goodsKey; });
}

Rows<HSshangpinCfg> blackMarketGoods(const config::Table<HSshangpinCfg>& goods,
                                     const std::vector<std::int64_t>& goodsKeys) {
  return sortedBy(rowsOfKeys(goods, goodsKeys), &HSshangpinCfg::paixu);
}

std::optional<Rows<HSshangpinCfg>> drawBlackMarketGoods(const config::Table<HSshangpinCfg>& goods,
                                                        const config::Table<HeishiCfg>& pools, std::int64_t playerLevel,
                                                        std::int64_t vipLevel,
                                                        const std::vector<BlackMarketRoll>& rolls) {
  // A set, so that repeated draws of one key collapse into a single offer.
  std::set<std::int64_t> drawn;
  for (const auto& [quality, roll] : rolls) {
    const HeishiCfg* pool = blackMarketPool(pools, vipLevel, quality);
    const auto entry = pool ? pick(pool->item, roll) : std::nullopt;
    // One roll that cannot be resolved gives up the whole offer, not just that draw.
    if (!entry) return std::nullopt;
    drawn.insert(entry->goods);
  }
  const auto isOffered = [&](const HSshangpinCfg& row) {
    // The level conditions stand outside the parentheses, so they bind the rows that must show as
    // well as the drawn ones.
    return (row.mustshow != 0 || drawn.contains(row.key)) && playerLevel >= row.lvl && vipLevel >= row.viplvl;
  };
  return sortedBy(rowsWhere(goods, isOffered), &HSshangpinCfg::paixu);
}

std::optional<std::int64_t> purchasesLeft(const HSshangpinCfg& goods, std::int64_t made) {
  return leftOfLimit(goods.heishi_max, made);
}

std::optional<BlackMarketPurchase> nextPurchase(const HSshangpinCfg& goods, std::int64_t made) {
  // A missing answer and zero purchases left are treated alike, so a negative count of purchases
  // yields nothing to buy.
  if (purchasesLeft(goods, made).value_or(0) == 0) return std::nullopt;
  // The yield names the row's item id, while draws and offers identify goods by the row's key.
  return BlackMarketPurchase{.payType = goods.pay_type, .price = goods.price, .yield = {goods.id, goods.quantity}};
}

}  // namespace korvath::rules
