#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/config/Rows.h"
#include "korvath/config/Table.h"
#include "korvath/rules/OneOf.h"
#include "korvath/rules/activity/ideas/Drop.h"
#include "korvath/rules/activity/ideas/Prize.h"

// The event items that ordinary play drops while an activity runs:
//
//   if (const auto drop = dropOf(row, DropSource::Pirate)) prize = rollDrop(*drop, chanceRoll, poolRoll);

namespace korvath::rules {

enum class DropSource { CampaignStage, Gathering, Pirate };

struct DropRate {
  DropSource source{};
  std::int64_t chance = 0;  ///< in ten-thousandths
};

template <OneOf<config::Act_12049Cfg, config::Act_12070Cfg> Row>
std::vector<DropRate> dropRates(const Row& row) {
  return {{DropSource::CampaignStage, row.gqgailv},
          {DropSource::Gathering, row.kdgailv},
          {DropSource::Pirate, row.hdgailv}};
}

template <OneOf<config::Act_12065Cfg, config::Act_12067Cfg> Row>
std::vector<DropRate> dropRates(const Row& row) {
  return {{DropSource::Gathering, row.kdgailv}};
}

template <OneOf<config::Act_12095Cfg, config::Act_12184Cfg> Row>
std::vector<DropRate> dropRates(const Row& row) {
  return {{DropSource::Pirate, row.hdgailv}};
}

/// What one action of a source may drop; none for a source that the activity does not use.
template <class Row>
std::optional<Drop> dropOf(const Row& row, DropSource source) {
  for (const DropRate& rate : dropRates(row)) {
    if (rate.source == source) return Drop{rate.chance, asPrizes(row.gailvchoose)};
  }
  return std::nullopt;
}

/// What fighting a stage may drop: one of the item of the first row that lists the stage, as a pool of total weight 1.
/// None for any other stage.
std::optional<Drop> dropOfStage(const config::Table<config::Act_12014Cfg>& table, std::int64_t stageId);

}  // namespace korvath::rules
