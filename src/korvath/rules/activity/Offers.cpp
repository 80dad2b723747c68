/*
 * Converts shop, gift and plan rows of many activities into one Offer shape that holds goods,
 * prices, limits and hours. An offerOf overload yields a single offer and an offers overload a
 * list, while flashSaleOffers reads a second set of columns from the mall row. The helpers in the
 * unnamed namespace hold the rules that rows share, such as rounding, currency and step numbering,
 * and the overloads mainly choose which columns go in. The discount and plan helpers leave the
 * price list empty when the row gives no valid price.
 */
#include "korvath/rules/activity/Offers.h"

#include <variant>
#include <vector>

#include "korvath/rules/Arithmetic.h"
#include "korvath/rules/Limits.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/Price.h"

namespace korvath::rules {

using namespace config;

namespace {

constexpr std::int64_t kGoldItemId = 20000001;
constexpr std::int64_t kPlanForGold = 1;
constexpr std::int64_t kPlanForMoney = 2;
/// A gift pack's prices count in tens of recharged gold.
constexpr std::int64_t kGiftPriceUnit = 10;

// An amount of zero or less gives an empty bundle instead of an entry with a useless count.
Bundle goldBundle(std::int64_t gold) { return gold > 0 ? Bundle{{kGoldItemId, gold}} : Bundle{}; }

/// Each share of a price in gold, rounded up. Empty unless the price and every share are positive.
std::vector<Price> discountedPrices(std::int64_t gold, const std::vector<std::int64_t>& shares, std::int64_t whole) {
  std::vector<Price> prices;
  for (const std::int64_t share : shares) {
    // One bad share empties the whole result, even if prices for earlier shares are already
    // stored. With no shares at all the loop never runs, and the result is empty as well.
    if (gold < 1 || share < 1) return {};
    // For a price of 99, a share of 85 and a whole of 100, the exact value is 84.15, so 85 gold is
    // asked.
    prices.push_back(inGold(shareRoundedUp(gold, share, whole)));
  }
  return prices;
}

Offers moneyPacks(FamilyView<Bundle> goods, FamilyView<double> money) {
  const auto pack = [](std::int64_t number, const Bundle& contents, double price) {
    return Offer{.number = number, .goods = contents, .prices = {inMoney(price)}};
  };
  return zip(pack, goods, money);
}

/// One pack a number, with a list of steps that are sold for gold. A step needs both its goods and its price.
Offers steppedPacks(FamilyView<std::vector<Bundle>> goods, FamilyView<std::vector<std::int64_t>> gold,
                    FamilyView<std::vector<std::int64_t>> listGold = {}) {
  Offers all;
  for (const auto& pack : goods) {
    const auto* prices = gold.find(pack.number);
    // Goods without a price list under the same number are left out, so the result can skip
    // numbers.
    if (!prices) continue;
    const auto offerOfStep = [&](std::int64_t step, const Bundle& contents, std::int64_t price) {
      Offer offer{.number = pack.number, .step = step, .goods = contents, .prices = {inGold(price)}};
      // The list price is optional: a step that listGold lacks is still sold, with listPrice left
      // at its default.
      if (const auto* shown = inNumberedList(listGold, pack.number, step)) offer.listPrice = inGold(*shown);
      return offer;
    };
    const Offers steps = zip(offerOfStep, pack.value, *prices);
    all.insert(all.end(), steps.begin(), steps.end());
  }
  return all;
}

Offer forGold(const Bundle& goods, std::int64_t gold, std::int64_t limit = kNoLimit, bool resets = false) {
  return {.goods = goods, .prices = {inGold(gold)}, .limit = limit, .resets = resets};
}

/// For the shops that ask a percentage of a list price.
template <class Row>
Offer discountedGoods(const Row& row, const std::vector<std::int64_t>& percentages, std::int64_t reset) {
  return {.goods = {row.purchase},
          .prices = discountedPrices(row.price, percentages, kHundred),
          .listPrice = inGold(row.price),
          .limit = row.purnum,
          .resets = reset != 0};
}

template <class Row>
Offer goodsBesideDraw(const Row& row, const Bundle& goods) {
  return forGold(goods, row.price, row.purnum, row.isreset != 0);
}

std::vector<Price> planPrices(const Act_12007Cfg& plan) {
  // The cost is a variant. A money plan accepts whichever type it holds and converts it to double,
  // while a gold plan needs the integer alternative; a gold plan with another type, or an unknown
  // style, gets no price.
  if (plan.style == kPlanForMoney) {
    return {inMoney(std::visit([](auto cost) { return static_cast<double>(cost); }, plan.cost))};
  }
  const auto* gold = std::get_if<std::int64_t>(&plan.cost);
  if (plan.style == kPlanForGold && gold) return {inGold(*gold)};
  return {};
}

void addMallOffers(Offers& all, std::int64_t number, const std::vector<MallOffer>& entries, HourWindow hours) {
  // Steps are numbered by position from 1 and start afresh on each call, so it takes number and
  // step together to tell the offers of one mall apart.
  std::int64_t step = 0;
  for (const MallOffer& entry : entries) {
    all.push_back({.number = number,
                   .step = ++step,
                   .goods = {{entry.id, entry.count}},
                   .prices = {inGold(entry.price)},
                   .listPrice = inGold(entry.listPrice),
                   .limit = entry.limit,
                   .hours = hours});
  }
}

}  // namespace

Offer offerOf(const Act_12004Cfg& row) { return discountedGoods(row, row.saleoff, row.isreset); }
Offer offerOf(const Act_12153Cfg& row) { return discountedGoods(row, row.saleoff, row.reset); }

Offer offerOf(const Act_12074Cfg& row) {
  Offer offer = discountedGoods(row, {row.saleoff}, row.isreset);
  // A servernum of 0 leaves serverLimit at its default instead of setting a limit of nothing.
  if (row.servernum != 0) offer.serverLimit = row.servernum;
  offer.hours.start = row.time_open;
  return offer;
}

Offer offerOf(const Act_12019Cfg& row) {
  // The share here counts in ten-thousandths, not in the percentages of discountedGoods: a price
  // of 200 with a saleoff of 8000 gives 160.
  return {.goods = {{row.iconid, 1}},
          .prices = discountedPrices(row.price, {row.saleoff}, kTenThousand),
          .listPrice = inGold(row.price),
          .limit = row.purnum};
}

Offer offerOf(const Act_12039_ExchangeCfg& row) {
  // The row lists bare item ids, and each becomes a pair with count 1.
  return goodsBesideDraw(row, mapped(row.purchase, [](std::int64_t id) { return ItemPair{id, 1}; }));
}

Offer offerOf(const Act_12055_ExchangeCfg& row) { return goodsBesideDraw(row, {{row.purchase, 1}}); }
Offer offerOf(const Act_12062_ExchangeCfg& row) { return goodsBesideDraw(row, {{row.purchase, 1}}); }

Offer offerOf(const Act_12011Cfg& row) { return forGold(row.costreward, row.costgold); }
Offer offerOf(const Act_12099Cfg& row) { return forGold({{row.gift, 1}}, row.cost); }
Offer offerOf(const Act_12121Cfg& row) { return forGold({row.gift}, row.price, row.giftnum); }
Offer offerOf(const Act_12123Cfg& row) { return forGold(row.reward, row.valua, row.times); }
Offer offerOf(const Act_12139Cfg& row) { return forGold(row.gift, row.price, row.giftnum); }

Offer offerOf(const Act_12046Cfg& row) {
  return {.goods = row.xiangou,
          .prices = mapped(row.price, inGold),
          .limit = row.xiangou_num,
          .serverLimit = row.global_num};
}

Offer offerOf(const Act_12086Cfg& row) {
  Offer offer = forGold({{row.daoju, 1}}, row.xianjia, row.number);
  offer.listPrice = inGold(row.yuanjia);
  return offer;
}

Offer offerOf(const Act_12007Cfg& plan) {
  return {.goods = goldBundle(plan.jinbi), .prices = planPrices(plan), .limit = 1, .vipLevel = plan.viplimit};
}

Offer offerOf(const LibaorewardCfg& pack) {
  const auto recharge = [](std::int64_t units) {
    // A priceoff of 30 becomes 300 recharged gold. The list price goes through the same factor, so
    // the two stay comparable.
    return Price{Currency::RechargedGold, checkedMultiply(units, kGiftPriceUnit)};
  };
  return {.goods = pack.reward_2, .prices = {recharge(pack.priceoff)}, .listPrice = recharge(pack.price)};
}

Offers offers(const Act_12049Cfg& row) {
  const auto offer = [](std::int64_t number, const DumplingPack& pack) {
    return Offer{.number = number,
                 .goods = {{pack.id, pack.count}},
                 .prices = {inGold(pack.price)},
                 .limit = 1,
                 .mayBeFree = true};
  };
  return zip(offer, row.xglibao);
}

Offers offers(const Act_12101Cfg& row) {
  const auto card = [](std::int64_t number, std::int64_t gold, double price, std::int64_t vipLevel) {
    return Offer{.number = number, .goods = goldBundle(gold), .prices = {inMoney(price)}, .vipLevel = vipLevel};
  };
  return zip(card, row.gold_N(), row.price_N(), row.vip_N());
}

Offers offers(const Act_12131Cfg& row) { return moneyPacks(row.award_N(), row.price_N()); }
Offers offers(const Act_12158Cfg& row) { return moneyPacks(row.dayreward_N(), row.num_N()); }

Offers offers(const Act_12202Cfg& row) {
  const auto pack = [](std::int64_t number, const Bundle& goods, double price, double listPrice) {
    return Offer{.number = number, .goods = goods, .prices = {inMoney(price)}, .listPrice = inMoney(listPrice)};
  };
  return zip(pack, row.reward_N(), row.price_N(), row.jbprice_N());
}

Offers offers(const Act_12089Cfg& row) { return steppedPacks(row.gift_N(), row.sale_N()); }
// Here price_N is the list price and priceoff_N the amount charged, whereas for 12113 and 12117
// price_N is what is charged. Swapping the last two arguments would still compile, since both
// parameters have the same type.
Offers offers(const Act_12098Cfg& row) { return steppedPacks(row.reward_N(), row.priceoff_N(), row.price_N()); }
Offers offers(const Act_12113Cfg& row) { return steppedPacks(row.gift_N(), row.price_N()); }
Offers offers(const Act_12117Cfg& row) { return steppedPacks(row.gift_N(), row.price_N()); }
Offers offers(const Act_12124Cfg& row) { return steppedPacks(row.gift_N(), row.price_N(), row.yuanjia_N()); }
Offers offers(const Act_12138Cfg& row) { return steppedPacks(row.reward_N(), row.priceoff_N(), row.price_N()); }

Offers offers(const Act_12111Cfg& mall) {
  Offers all;
  for (const auto& [number, entries] : mall.item_N()) addMallOffers(all, number, entries, kAllDay);
  return all;
}

Offers flashSaleOffers(const Act_12111Cfg& mall) {
  Offers all;
  for (const auto& [number, entries] : mall.msitem_N()) {
    // A list of entries without a start in miaosha is dropped, not offered all day.
    if (const std::int64_t* start = atNumber(mall.miaosha, number)) {
      // A start of 12 with an mstime of 2 gives a window from 12 to 14.
      addMallOffers(all, number, entries, {*start, checkedAdd(*start, mall.mstime)});
    }
  }
  return all;
}

}  // namespace korvath::rules
