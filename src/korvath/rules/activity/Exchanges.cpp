#include "korvath/rules/activity/Exchanges.h"

#include "korvath/rules/Bundles.h"
#include "korvath/rules/Limits.h"

namespace korvath::rules {

using namespace config;

namespace {

// Two more ways in which a table writes its goods.
using rules::asBundle;
Bundle asBundle(const EngineeringGoods& goods) { return {{goods.id, goods.count}}; }
Bundle asBundle(std::int64_t itemId) { return {{itemId, 1}}; }

/// Reads the families of costs and goods, and those of limits and reset flags where the table has them.
template <class... Families>
Exchanges slots(const Families&... columns) {
  const auto slot = [](std::int64_t number, const auto& cost, const auto& goods, std::int64_t limit = kNoLimit,
                       std::int64_t reset = 0) {
    return Exchange{number, summedByItem(asBundle(cost)), asBundle(goods), limit, reset != 0};
  };
  return zip(slot, columns...);
}

template <class Row>
Exchanges usualSlots(const Row& row) {
  return slots(row.cailiao_N(), row.daoju_N(), row.num_N(), row.reset_N());
}

}  // namespace

Exchanges exchanges(const Act_12062Cfg& row) { return usualSlots(row); }
Exchanges exchanges(const Act_12087Cfg& row) { return usualSlots(row); }
Exchanges exchanges(const Act_12095Cfg& row) { return usualSlots(row); }
Exchanges exchanges(const Act_12115Cfg& row) { return usualSlots(row); }
Exchanges exchanges(const Act_12184Cfg& row) { return usualSlots(row); }

Exchanges exchanges(const Act_12054Cfg& row) { return slots(row.require_N(), row.reward_N()); }
Exchanges exchanges(const Act_12067Cfg& row) { return slots(row.zzcailiao_N(), row.zongzi_N()); }

Exchanges exchanges(const Act_12070Cfg& row) {
  return slots(row.cailiao_N(), row.daoju_N(), row.xiangou_N(), row.reset_N());
}

}  // namespace korvath::rules
