#pragma once

#include <concepts>

namespace korvath::detail {

/// Whether `Type` is one of `Candidates`, as in `template <OneOf<std::int32_t, std::int64_t> Number>`.
template <class Type, class... Candidates>
concept OneOf = (std::same_as<Type, Candidates> || ...);

}  // namespace korvath::detail
