#pragma once

#include <concepts>

// Tables that spell something alike share one rule, written for `OneOf<ThisCfg, ThatCfg> Row`.

namespace korvath::rules {

template <class Row, class... Candidates>
concept OneOf = (std::same_as<Row, Candidates> || ...);

}  // namespace korvath::rules
