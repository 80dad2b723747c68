/*
 * Checks that the shipped activity tables point at rows that exist and agree where they repeat one
 * another. Most tests gather ids from columns into a set, strip those that have a row in the
 * target table and expect nothing to remain. The rest compare prices with recharge tiers, shops
 * with each other, and pools and ladders that are meant to be alike. A failure here usually calls
 * for a look at the table data before the code.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "korvath/config/Rows.h"
#include "korvath/rules/JumpCode.h"
#include "korvath/rules/Recharge.h"
#include "korvath/rules/Select.h"
#include "korvath/rules/activity/Catalogue.h"
#include "korvath/rules/activity/Goals.h"
#include "korvath/rules/activity/ListedTasks.h"
#include "korvath/rules/activity/Milestones.h"
#include "korvath/text/Texts.h"
#include "support/ShippedTables.h"

namespace korvath::rules {
namespace {

using namespace config;
using testing::IsEmpty;
using Ids = std::set<std::int64_t>;

// Goes down into lists of any depth and keeps the integers. Other kinds of value are passed over,
// and the set drops repeats, so what comes out tells which ids occur but not how often.
void collect(const Value& value, Ids& ids) {
  if (const auto* id = value.integer()) ids.insert(*id);
  if (const auto* list = value.list()) {
    for (const Value& element : *list) collect(element, ids);
  }
}

/// Every integer in these columns of a table.
template <class Row>
Ids idsIn(std::initializer_list<std::string_view> columns) {
  Ids ids;
  for (const Row& row : shipped<Row>()) {
    // Calling value() makes a column that can't be found throw, so a misspelt name can't pass as a
    // column without ids.
    for (const std::string_view column : columns) collect(shipped<Row>().field(row.key, column).value(), ids);
  }
  return ids;
}

// Takes its set by value, since it removes the ids that have a row and returns the rest. An empty
// result means that no id dangles, and otherwise a failure prints the very ids that do.
template <class Target>
Ids withoutRowIn(Ids ids) {
  std::erase_if(ids, [](std::int64_t id) { return shipped<Target>().contains(id); });
  return ids;
}

template <class... Row>
Ids idsOfListedTasks() {
  Ids ids;
  // The parameter is generic because each table has its own row type, and the call to listedTasks
  // is resolved for each of them. The fold after the lambda runs it once for each table.
  const auto add = [&](const auto& table) {
    for (const auto& row : table) {
      for (const ListedTask& task : listedTasks(row)) ids.insert(task.id);
    }
  };
  (add(shipped<Row>()), ...);
  return ids;
}

TEST(ActivityReferences, TheCatalogueReachesEveryActivityTableAndListsItsTiers) {
  const auto& catalogue = shipped<ActivityCommonCfg>();
  // The task table is put in by hand, so the check at the end doesn't show that the catalogue
  // leads to it.
  std::set<const Module*> reached{&Act_RenWuCfg::kModule};
  for (const ActivityCommonCfg& activity : catalogue) {
    SCOPED_TRACE(activity.key);
    auto [main, modules] = tablesOf(catalogue, activity.key).value();
    // The main table comes apart from the others, and it can hold tiers as well, so it joins the
    // list before the loop.
    modules.push_back(main);
    Ids tiers;
    for (const Module* module : modules) {
      reached.insert(module);
      const AnyTable& table = shippedTables().load(*module);
      for (const std::int64_t key : table.keys()) {
        // Tables without tiers are allowed here, so a missing column is skipped and not an error.
        if (const auto tier = table.field(key, "dangci")) collect(*tier, tiers);
      }
    }
    // A set runs in rising order without repeats, so the catalogue must list each tier once and in
    // that order.
    EXPECT_THAT(activity.hddangci, testing::ElementsAreArray(tiers));
  }
  for (const Module* module : Module::all()) {
    // The comparison works both ways: an activity table that isn't reached fails, and so does a
    // reached table whose path lacks /Act_.
    EXPECT_EQ(reached.contains(module), module->path.find("/Act_") != std::string_view::npos) << module->path;
  }
}

TEST(ActivityReferences, ListedTasksHaveRowsOfTheirStyle) {
  Ids listed = idsOfListedTasks<Act_12121Cfg, Act_12127Cfg, Act_12130Cfg, Act_12139Cfg, Act_12146Cfg, Act_12169Cfg,
                                Act_12182Cfg, Act_12193Cfg, Act_12199Cfg, Act_12200Cfg, Act_12201Cfg, Act_12204Cfg,
                                Act_12205Cfg, Act_12206Cfg>();
  // This table names its tasks in plain columns, so they are gathered by column and added to the
  // same set.
  listed.merge(idsIn<Act_12125Cfg>({"renwu_1", "renwu_2", "renwu_3"}));
  // The exact count matters because a reader that returned nothing would leave an empty set, and
  // the next check would pass on it.
  EXPECT_EQ(listed.size(), 104U);
  EXPECT_THAT(withoutRowIn<Act_RenWuCfg>(listed), IsEmpty());
  // A task's key contains its style, and the style column has to say the same.
  for (const auto& task : shipped<Act_RenWuCfg>()) EXPECT_EQ(splitActivityTaskId(task.key).value().style, task.style);
}

TEST(ActivityReferences, IdsHaveRows) {
  const std::pair<const char*, Ids> dangling[] = {
      {"button labels", withoutRowIn<UIdescCfg>(idsIn<ActivityCommonCfg>({"btnnum"}))},
      {"gift descriptions", withoutRowIn<UIdescCfg>(idsIn<Act_12092Cfg>({"hwdes_1", "hwdes_2", "hwdes_3"}))},
      {"VIP gates", withoutRowIn<VIPdengjiCfg>(idsIn<ActivityCommonCfg>({"VIPlimit"}))},
      {"plans' VIP gates", withoutRowIn<VIPdengjiCfg>(idsIn<Act_12007Cfg>({"viplimit"}))},
      {"drawn carriers", withoutRowIn<HangMuCfg>(idsIn<Act_12039Cfg>({"hangmuID"}))},
      {"engineered carriers", withoutRowIn<HangMuCfg>(idsIn<Act_12062Cfg>({"hangmu", "hangmu2"}))},
      {"officers' carriers", withoutRowIn<HangMuCfg>(idsIn<Act_12151Cfg>({"hangmu"}))},
      {"campaign stages", withoutRowIn<ZhanYiCfg>(idsIn<Act_12044Cfg>({"guanqia"}))},
      {"gift packs", withoutRowIn<LibaorewardCfg>(idsIn<XianshilbCfg>({"reward"}))},
      {"quiz lines",
       withoutRowIn<qiangdaCfg>(idsIn<qiangdaqitaCfg>({"jianggegonggao", "start", "finish", "first", "other"}))},
  };
  // The label names the failing relation, and the matcher prints the ids left in its set.
  for (const auto& [what, ids] : dangling) EXPECT_THAT(ids, IsEmpty()) << what;

  // The line ids sit in members of the reminders next to other numbers, so gathering the whole
  // column would mix the two.
  for (const auto& reminder : shipped<qiangdaqitaCfg>().row().noone) {
    EXPECT_TRUE(shipped<qiangdaCfg>().contains(reminder.lineId)) << reminder.lineId;
  }
  // Each activity row needs a row of rank rewards with the same key, and neither table may have a
  // key of its own.
  EXPECT_EQ(shipped<Act_12018_RankCfg>().keys(), shipped<Act_12018Cfg>().keys());
}

TEST(ActivityReferences, AnnouncementsNameSingleItems) {
  Ids announced = idsIn<Act_12018Cfg>({"gonggao_1", "gonggao_2", "gonggao_3"});
  // Two known ids show that the columns were really read, since the loop below would accept an
  // empty set.
  EXPECT_TRUE(announced.contains(21500036) && announced.contains(21500043));
  announced.merge(idsIn<Act_12055Cfg>({"chuanwen"}));
  // An item id has eight digits, so a shorter group number among the announcements would fail.
  for (const std::int64_t id : announced) EXPECT_TRUE(id >= 10'000'000 && id <= 99'999'999) << id;
}

// The ids without a row are compared exactly, so the test fails both when another gift loses its
// row and when one of these gains one.
TEST(ActivityReferences, SomeGiftsDangleOnPurpose) {
  const Ids groups{7011, 7012, 7013, 7014, 7025, 7026, 7027, 7028, 7029, 7030, 7031, 7032, 7033, 7034};
  for (const Ids& slots :
       {idsIn<Act_12078Cfg>({"giftID"}), idsIn<Act_12079Cfg>({"giftID"}), idsIn<Act_12080Cfg>({"giftID"}),
        idsIn<Act_12081Cfg>({"giftID"}), idsIn<Act_12082Cfg>({"giftID"})}) {
    // Each of the five tables must leave the same fourteen numbers, not just some of them.
    EXPECT_EQ(withoutRowIn<XianshilbCfg>(slots), groups);
  }
  const Ids openDayGifts = idsIn<Act_12092Cfg>({"freegift", "paygift_1", "paygift_2", "paygift_3"});
  // The set comes back unchanged, which means that not one of these gifts has a row in the pack
  // table.
  EXPECT_EQ(withoutRowIn<LibaorewardCfg>(openDayGifts), openDayGifts);
}

TEST(ActivityReferences, StringsNameUiTextsAndScreens) {
  const text::Locale locale;
  const text::Texts texts{shippedTables(), locale};
  for (const auto& pack : shipped<LibaorewardCfg>()) {
    EXPECT_TRUE(texts.ui(pack.btnnum) && texts.ui(pack.descnum)) << pack.key;
  }
  for (const auto& hint : shipped<Act_12003JumpCfg>()) EXPECT_TRUE(splitJumpCode(hint.model)) << hint.key;
  for (const auto& row : shipped<Act_12047Cfg>()) {
    for (const auto& [group, descriptions] : row.renwudesc_N()) {
      // Goals and descriptions are matched by place, so a group needs as many of one as of the
      // other.
      EXPECT_EQ(goals(row, group).size(), descriptions.size()) << row.key;
      for (const Goal& goal : goals(row, group)) EXPECT_TRUE(goalScreen(row, group, goal.number)) << row.key;
    }
  }
}

TEST(ActivityReferences, MoneyPricesAreThoseOfRechargeTiers) {
  // Finds the tier sold at a price and gives its gold, or nullopt where no tier has that price, so
  // a price outside the tiers can't equal any gold.
  const auto goldOf = [](double price) {
    const ChongZhiCfg* tier = rechargeTierOfPrice(shipped<ChongZhiCfg>(), price);
    return tier ? std::optional{tier->award} : std::nullopt;
  };
  const auto expectGold = [&](const auto& prices, const auto& gold) {
    // Prices and gold are paired by number, and find is dereferenced directly, so each numbered
    // price needs gold under the same number.
    for (const auto& [number, price] : prices) EXPECT_EQ(goldOf(price), *gold.find(number)) << price;
  };
  for (const auto& cards : shipped<Act_12101Cfg>()) expectGold(cards.price_N(), cards.gold_N());
  for (const auto& packs : shipped<Act_12202Cfg>()) expectGold(packs.price_N(), packs.fanli_N());
  for (const auto& packs : shipped<Act_12131Cfg>()) EXPECT_TRUE(goldOf(packs.price_1) && goldOf(packs.price_2));
  for (const auto& packs : shipped<Act_12158Cfg>()) EXPECT_TRUE(goldOf(packs.num_1) && goldOf(packs.num_2));
  // The cost can hold more than one type, and std::get throws if this row's cost isn't a price in
  // money.
  EXPECT_EQ(goldOf(std::get<double>(shipped<Act_12007Cfg>(2).cost)), shipped<Act_12007Cfg>(2).jinbi);
  EXPECT_THAT(idsIn<Act_12010Cfg>({"pronum"}), testing::IsSubsetOf(idsIn<ChongZhiCfg>({"award"})));
  EXPECT_THAT(idsIn<Act_12021Cfg>({"value_1", "value_2", "value_3", "value_4", "value_5"}),
              testing::IsSubsetOf(idsIn<ChongZhiCfg>({"award"})));
  for (const auto& signIn : shipped<Act_12048Cfg>()) {
    for (const auto& [number, tenth] : signIn.shouchong_N()) {
      // The column holds a tenth of a tier's gold, so an entry of 6 stands for the tier of 60.
      EXPECT_TRUE(firstRowWith(shipped<ChongZhiCfg>(), &ChongZhiCfg::award, tenth * 10)) << tenth;
    }
  }
}

TEST(ActivityReferences, TheDrawsSellTheShopsFirstGoodsAtTheirFullPrice) {
  const auto& shop = shipped<Act_12004Cfg>();
  const auto& carrierGoods = shipped<Act_12039_ExchangeCfg>();
  const auto& invasionGoods = shipped<Act_12055_ExchangeCfg>();
  // Equal keys are needed before the loop, which looks up each row's twin by key.
  EXPECT_EQ(carrierGoods.keys(), invasionGoods.keys());
  for (const auto& goods : carrierGoods) {
    const auto& twin = invasionGoods.at(goods.key);
    // One table writes its goods as a list and the other as a single id, so the id is wrapped in a
    // list before they are compared.
    EXPECT_EQ(goods.purchase, std::vector{twin.purchase}) << goods.key;
    EXPECT_EQ(std::tie(goods.purnum, goods.price, goods.dangci, goods.isreset, goods.paixu),
              std::tie(twin.purnum, twin.price, twin.dangci, twin.isreset, twin.paixu))
        << goods.key;
  }
  for (const std::int64_t tier : {1, 2}) {
    const auto inShop = rowsOfTier(shop, tier);
    const auto beside = rowsOfTier(invasionGoods, tier);
    // The loop takes the rows at the same places from both lists, so the test must stop here if
    // the second is shorter. It may be longer: only its first goods have to match.
    ASSERT_LE(inShop.size(), beside.size()) << tier;
    for (std::size_t place = 0; place < inShop.size(); ++place) {
      // The shop stores an item with a count, the other table a bare id that stands for one piece.
      EXPECT_EQ((ItemPair{beside[place]->purchase, 1}), inShop[place]->purchase) << inShop[place]->key;
      EXPECT_EQ(std::pair(beside[place]->purnum, beside[place]->price),
                std::pair(inShop[place]->purnum, inShop[place]->price))
          << inShop[place]->key;
    }
  }
}

TEST(ActivityReferences, SharedPoolsAndLaddersStayAlike) {
  // The special pool of one table is the ordinary pool of another, and its numbered pools repeat
  // those of a third, so an edit to one has to be made in its twin too.
  const auto& research = shipped<Act_12171Cfg>(1);
  EXPECT_EQ(research.reward_sp, shipped<Act_12170Cfg>(1).reward);
  for (const auto& [number, pool] : shipped<Act_12076Cfg>(1).reward_N()) {
    EXPECT_EQ(pool, *research.reward_N().find(number)) << number;
  }
  // Rows 1 and 5 have the same ladder as row 1 of the other table, compared step by step with
  // rewards included.
  for (const std::int64_t key : {1, 5}) {
    EXPECT_EQ(milestones(shipped<Act_12075Cfg>(key)), milestones(shipped<Act_12097Cfg>(1))) << key;
  }
  EXPECT_EQ(milestones(shipped<Act_12152Cfg>(3)), milestones(shipped<Act_12140Cfg>(3)));

  // What a row shows is the sum of its steps, though rows 2 and 3 show 12050002 where their steps grant 12050001.
  for (const auto& row : shipped<Act_12120Cfg>()) {
    Bundle steps;
    for (const Milestone& step : milestones(row)) steps.insert(steps.end(), step.reward.begin(), step.reward.end());
    // Steps can grant the same item several times, so the counts are added up for each item before
    // they are compared with what the row shows.
    const Bundle total = summedByItem(steps);
    // Only the counts are compared, and in order, because the item ids may differ.
    EXPECT_EQ(mapped(row.show, &ItemPair::count), mapped(total, &ItemPair::count)) << row.key;
    // Row 1 shows the very items its steps grant, so here the ids are compared as well.
    if (row.key == 1) {
      EXPECT_EQ(row.show, total);
    }
  }
}

}  // namespace
}  // namespace korvath::rules
