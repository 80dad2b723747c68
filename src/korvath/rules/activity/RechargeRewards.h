#pragma once

#include <cstdint>
#include <optional>

#include "korvath/config/Rows.h"
#include "korvath/config/Table.h"

// What a payment earns besides its gold: a chest, the daily rewards of a card, red envelopes.

namespace korvath::rules {

/// The chest that a recharge of this tier earns; null for a tier that has none.
const config::Act_12010Cfg* rechargeChest(const config::Table<config::Act_12010Cfg>& chests,
                                          const config::ChongZhiCfg& tier);

/// What a weekly card pays on a day, the day of purchase being day 1; none for an unknown card, or once it has run out.
std::optional<config::Bundle> weeklyCardReward(const config::Act_12101Cfg& row, std::int64_t card, std::int64_t day);

/// The full steps of `perchong` in the gold recharged, of which at most `maxchong` counts. None for a negative amount,
/// or a step that is not positive.
std::optional<std::int64_t> envelopeSteps(const config::Act_12136Cfg& row, std::int64_t goldRecharged);

/// How many more players may take a share of one envelope; none for a negative number `taken`.
std::optional<std::int64_t> envelopeSharesLeft(const config::Act_12136Cfg& row, std::int64_t taken);

}  // namespace korvath::rules
