#pragma once

#include "korvath/core/OneOf.h"

// Tables that spell something alike share one rule, written for `OneOf<ThisCfg, ThatCfg> Row`.

namespace korvath::rules {

using korvath::detail::OneOf;

}  // namespace korvath::rules
