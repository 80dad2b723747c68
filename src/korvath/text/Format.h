#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/config/rows/Chat.h"

// Filling the placeholders of a text, as chat lines and labels are filled.
//
// An argument holds a copy of its text, and what a function gives is the caller's; nothing is kept between calls, so
// any number of threads may call them at once. A `FormatError` leaves nothing behind.

namespace korvath::text {

/// A format that is ill-formed, or arguments that do not fit it.
class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// An integer for a `%d`, or a string for a `%s`.
class FormatArgument {
 public:
  template <std::integral Integer>
  FormatArgument(Integer integer) : placeholder_("%d"), text_(std::to_string(integer)) {}
  template <std::convertible_to<std::string_view> String>
  FormatArgument(const String& string) : placeholder_("%s"), text_(std::string_view{string}) {}
  FormatArgument(bool) = delete;
  FormatArgument(char) = delete;

  std::string_view placeholder() const { return placeholder_; }
  const std::string& text() const { return text_; }

 private:
  std::string_view placeholder_;
  std::string text_;
};

/// Fills each `%d` and `%s` with the next argument, and turns `%%` into `%`: `format("(%d%%)", {42})` is `(42%)`.
/// Throws `FormatError` for any other `%`, and for arguments of the wrong number or kind.
///
/// A string that lands inside an element of the markup loses its `#`, `<` and `>`, so that a player's name cannot
/// forge fields or tags. A string outside any element stays whole.
std::string format(std::string_view pattern, const std::vector<FormatArgument>& arguments);

/// The chat line that shares something: the template filled as by `format`.
std::string fillShareTemplate(const config::ShareDescCfg& shareTemplate, const std::vector<FormatArgument>& arguments);

}  // namespace korvath::text
