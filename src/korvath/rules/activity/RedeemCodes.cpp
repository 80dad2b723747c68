/*
 * Finds the row of a typed code and tells whether its time is up.
 */
#include "korvath/rules/activity/RedeemCodes.h"

#include <cstddef>

#include "korvath/config/JsonReader.h"

namespace korvath::rules {

using config::duihuanmaCfg;

const duihuanmaCfg* findRedeemCode(const config::Table<duihuanmaCfg>& codes, std::string_view typed) {
  constexpr std::size_t kDigits = 8;
  // "-1234567" is eight characters long as well, so the length alone would not keep out a sign.
  if (typed.size() != kDigits || typed.starts_with('-')) return nullptr;
  const auto code = config::detail::parseInteger(typed);
  return code ? codes.find(*code) : nullptr;
}

bool hasExpired(const duihuanmaCfg& code, std::int64_t unixSeconds) { return unixSeconds >= code.time; }

}  // namespace korvath::rules
