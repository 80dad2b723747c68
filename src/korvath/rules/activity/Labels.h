#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/config/Rows.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/OneOf.h"
#include "korvath/text/Format.h"
#include "korvath/text/Texts.h"

// The activities' texts that take a number, in the current language. They throw `text::FormatError` for a text without
// exactly one `%d`. Every other text is shown as `text::Texts` gives it, and may hold a bare `%`.

namespace korvath::rules {

/// The label of a milestone, with its threshold; none for a number that has no label.
template <OneOf<config::Act_12012_QianCfg, config::Act_12056Cfg, config::Act_12062Cfg, config::Act_12104Cfg,
                config::Act_12105Cfg>
              Row>
std::optional<std::string> milestoneLabel(const text::Texts& texts, const Row& row, std::int64_t number) {
  const std::vector<std::string_view> labels = texts.of(row.quest, row.quest_hw);
  const std::string_view* label = atNumber(labels, number);
  const std::int64_t* threshold = atNumber(row.condition_N(), number);
  if (!label || !threshold) return std::nullopt;
  return text::format(*label, {*threshold});
}

/// The line that tells how many draws the player has made; none where the row has none, or for a negative number.
template <OneOf<config::Act_12012_QianCfg, config::Act_12104Cfg> Row>
std::optional<std::string> progressLabel(const text::Texts& texts, const Row& row, std::int64_t draws) {
  const std::string_view label = texts.of(row.count, row.count_hw);
  if (label.empty() || draws < 0) return std::nullopt;
  return text::format(label, {draws});
}

}  // namespace korvath::rules
