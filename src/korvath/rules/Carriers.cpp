/*
 * Gathers one attribute's columns from a carrier class, and lists shop rows by their sort column.
 */
#include "korvath/rules/Carriers.h"

namespace korvath::rules {

using config::HMshangchengCfg;
using config::HMshangpinCfg;

std::optional<CarrierAptitude> carrierAptitude(const config::HangMuCfg& carrier, std::int64_t attributeId) {
  const auto* range = carrier.inte_N().find(attributeId);
  const auto* base = carrier.zzjc_N().find(attributeId);
  const auto* byGeneration = carrier.gene_N().find(attributeId);
  // All three column groups must have the attribute; if one lacks it, the result is none rather
  // than partly filled.
  if (!range || !base || !byGeneration) return std::nullopt;
  return CarrierAptitude{.range = *range, .base = *base, .byGeneration = *byGeneration};
}

Rows<HMshangchengCfg> carriersOnSale(const config::Table<HMshangchengCfg>& shop) {
  // Only rows whose show is exactly 1 reach the sort.
  return sortedBy(rowsWith(shop, &HMshangchengCfg::show, 1), &HMshangchengCfg::order);
}

Rows<HMshangpinCfg> carrierPartGoods(const config::Table<HMshangpinCfg>& goods) {
  return sortedBy(allRows(goods), &HMshangpinCfg::paixu);
}

}  // namespace korvath::rules
