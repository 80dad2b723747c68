#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/Rows.h"
#include "korvath/config/Table.h"
#include "korvath/rules/Bands.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/OneOf.h"
#include "korvath/rules/activity/ideas/RankBand.h"

// The rank rewards of every activity that has any:
//
//   if (const auto reward = rankReward(row, rank)) show(*reward);
//
// Where a table holds one band a row, pass the table in place of a row.

namespace korvath::rules {

template <
    OneOf<config::Act_12018_RankCfg, config::Act_12020Cfg, config::Act_12031_SpecialCfg, config::Act_12033Cfg,
          config::Act_12037Cfg, config::Act_12050_RankCfg, config::Act_12059Cfg, config::Act_12066Cfg,
          config::Act_12069Cfg, config::Act_12071Cfg, config::Act_12073Cfg, config::Act_12076Cfg, config::Act_12077Cfg,
          config::Act_12125Cfg, config::Act_12127Cfg, config::Act_12136Cfg, config::Act_12141Cfg, config::Act_12154Cfg>
        Row>
BandList rankBands(const Row& row) {
  return bandList(row.rank_N(), row.rankreward_N());
}

template <OneOf<config::Act_12199Cfg, config::Act_12200Cfg, config::Act_12201Cfg, config::Act_12204Cfg,
                config::Act_12205Cfg, config::Act_12206Cfg>
              Row>
BandList rankBands(const Row& row) {
  return bandList(row.rank_N(), row.reward_N());
}

inline BandList rankBands(const config::Act_12142Cfg& row) { return bandList(row.gconditionN(), row.grewardN()); }
inline BandList rankBands(const config::Act_12144Cfg& row) { return bandList(row.gcondition_N(), row.greward_N()); }
inline BandList rankBands(const config::Act_12184Cfg& row) { return bandList(row.paiming_N(), row.jiangli_N()); }

inline BandList rankBands(const config::Act_12013Cfg& row) {
  const auto band = [](std::int64_t number, const config::SingleRankPrize& prize) {
    return RankBand{number, {prize.rank, prize.rank}, prize.reward};
  };
  return zip(band, row.rankReward);
}

template <OneOf<config::Act_12003Cfg, config::Act_12006Cfg> Row>
BandList rankBands(const config::Table<Row>& table) {
  return mapped(table, [](const Row& row) { return RankBand{row.key, row.rangrade, row.ranreward}; });
}

/// A band earns both of its bundles.
inline BandList rankBands(const config::Table<config::Act_12008Cfg>& table) {
  const auto band = [](const config::Act_12008Cfg& row) {
    RankBand both{row.key, row.rangrade, row.zreward};
    both.reward.insert(both.reward.end(), row.yreward.begin(), row.yreward.end());
    return both;
  };
  return mapped(table, band);
}

/// What a final rank, counted from 1, earns; none outside every band.
template <class Source>
std::optional<config::Bundle> rankReward(const Source& source, std::int64_t rank) {
  for (const RankBand& band : rankBands(source)) {
    if (bandHolds(band.ranks, rank)) return band.reward;
  }
  return std::nullopt;
}

/// The number that a rank earns beside its bundle; none outside every band.
inline std::optional<std::int64_t> rankNumber(const config::Act_12071Cfg& row, std::int64_t rank) {
  return copyOf(besideBand(row.condition_N(), row.reward_N(), rank));
}

}  // namespace korvath::rules
