// Any bytes parse as markup, fill as a format or are refused, and keep a share template's shape when used as a name.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "korvath/text/Format.h"
#include "korvath/text/Markup.h"

namespace {

using namespace korvath::text;

void require(bool condition) {
  if (!condition) std::abort();
}

/// Each run is a stretch of one line of the text, and they come in the text's order.
void checkMarkup(std::string_view text) {
  std::size_t done = 0;
  for (const MarkupPiece& piece : parseMarkup(text)) {
    const Run* run = std::get_if<Run>(&piece);
    if (!run) continue;
    const std::size_t start = text.find(run->text, done);
    require(start != std::string_view::npos && !run->text.empty() && run->text.find('\n') == std::string::npos);
    done = start + run->text.size();
  }
}

/// Gives the format the arguments that it asks for: only a stray `%` may then be refused.
void checkFormat(std::string_view pattern) {
  std::vector<FormatArgument> arguments;
  bool wellFormed = true;
  for (std::size_t at = pattern.find('%'); at != std::string_view::npos; at = pattern.find('%', at + 2)) {
    const std::string_view token = pattern.substr(at, 2);
    if (token == "%d") {
      arguments.emplace_back(at);
    } else if (token == "%s") {
      arguments.emplace_back(pattern.substr(at, 8));
    } else if (token != "%%") {
      wellFormed = false;
    }
  }
  try {
    checkMarkup(format(pattern, arguments));
    require(wellFormed);
  } catch (const FormatError&) {
    require(!wellFormed);
  }
}

void checkName(std::string_view name) {
  const auto pieces = parseMarkup(format("<s>%s#0x698bb3</s><t>1#%s#2#3#</t>", {name, name}));
  require(pieces.size() == 2);
  const auto& line = std::get<StyledLine>(pieces[0]);
  require(line.color == 0x698BB3U && std::get<Link>(pieces[1]) == Link{1, line.text, {2, 3}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text{reinterpret_cast<const char*>(data), size};
  checkMarkup(text);
  checkFormat(text);
  checkName(text);
  return 0;
}
