#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "korvath/config/rows/Carriers.h"
#include "korvath/rules/Select.h"

// The carrier classes, and the shops for carriers and their parts.

namespace korvath::rules {

/// What a carrier class says of one attribute. The range and the base are 0 where the class has no aptitude in it.
struct CarrierAptitude {
  config::AptitudeRange range;
  std::int64_t base = 0;
  std::span<const std::int64_t> byGeneration;  ///< lives as long as the carrier's table
};

/// None for an attribute that carriers have no columns for.
std::optional<CarrierAptitude> carrierAptitude(const config::HangMuCfg& carrier, std::int64_t attributeId);

/// The carriers that the shop shows, in display order.
Rows<config::HMshangchengCfg> carriersOnSale(const config::Table<config::HMshangchengCfg>& shop);

/// The parts that are offered as goods, in display order.
Rows<config::HMshangpinCfg> carrierPartGoods(const config::Table<config::HMshangpinCfg>& goods);

}  // namespace korvath::rules
