#include "korvath/rules/activity/RedeemCodes.h"

#include <cstddef>

namespace korvath::rules {

using config::duihuanmaCfg;

const duihuanmaCfg* findRedeemCode(const config::Table<duihuanmaCfg>& codes, std::string_view typed) {
  constexpr std::size_t kDigits = 8;
  if (typed.size() != kDigits) return nullptr;
  std::int64_t code = 0;
  for (const char digit : typed) {
    if (digit < '0' || digit > '9') return nullptr;
    code = code * 10 + (digit - '0');
  }
  return codes.find(code);
}

bool hasExpired(const duihuanmaCfg& code, std::int64_t unixSeconds) { return unixSeconds >= code.time; }

}  // namespace korvath::rules
