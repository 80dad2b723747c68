#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/config/Rows.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/OneOf.h"
#include "korvath/text/Texts.h"

// The activities' texts that take a number, in the current language. The number takes the place of each `%d`, and
// every other `%` stays as it is, since translators write percentages in these texts too.

namespace korvath::rules {

namespace detail {

inline std::string withNumber(std::string_view label, std::int64_t number) {
  constexpr std::string_view placeholder = "%d";
  const std::string digits = std::to_string(number);
  std::string filled;
  for (std::size_t at = label.find(placeholder); at != std::string_view::npos; at = label.find(placeholder)) {
    filled.append(label.substr(0, at)).append(digits);
    label.remove_prefix(at + placeholder.size());
  }
  return filled.append(label);
}

}  // namespace detail

/// The label of a milestone, with its threshold; none for a number that has no label.
template <OneOf<config::Act_12012_QianCfg, config::Act_12056Cfg, config::Act_12062Cfg, config::Act_12104Cfg,
                config::Act_12105Cfg>
              Row>
std::optional<std::string> milestoneLabel(const text::Texts& texts, const Row& row, std::int64_t number) {
  const std::vector<std::string_view> labels = texts.of(row.quest, row.quest_hw);
  const std::string_view* label = atNumber(labels, number);
  const std::int64_t* threshold = atNumber(row.condition_N(), number);
  if (!label || !threshold) return std::nullopt;
  return detail::withNumber(*label, *threshold);
}

/// The line that tells how many draws the player has made; none where the row has none, or for a negative number.
template <OneOf<config::Act_12012_QianCfg, config::Act_12104Cfg> Row>
std::optional<std::string> progressLabel(const text::Texts& texts, const Row& row, std::int64_t draws) {
  const std::string_view label = texts.of(row.count, row.count_hw);
  if (label.empty() || draws < 0) return std::nullopt;
  return detail::withNumber(label, draws);
}

}  // namespace korvath::rules
