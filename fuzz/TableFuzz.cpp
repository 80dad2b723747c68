#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "korvath/config/Table.h"
#include "korvath/config/Tables.h"
#include "korvath/config/Utf8.h"
#include "korvath/config/rows/Texts.h"
#include "korvath/text/Lexicon.h"

namespace {

using namespace korvath;

/// An error is one short line of UTF-8, which shows no character of the file that could break it, hide in it or make
/// it read backwards: no control character, line or paragraph separator, or format character that shows nothing.
void expectOneShortLine(std::string_view error) {
  // A list of its own, not the library's, so that a character that the library stops escaping is caught.
  constexpr std::pair<char32_t, char32_t> kHidden[] = {
      {0x0000, 0x001F}, {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x061C, 0x061C}, {0x180E, 0x180E},
      {0x200B, 0x200F}, {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F}, {0xFEFF, 0xFEFF},
      {0xFFF9, 0xFFFB}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
  };
  if (error.size() > 1000 || config::detail::findInvalidUtf8(error) != error.size()) std::abort();
  for (std::size_t at = 0; at < error.size();) {
    const config::detail::Letter letter = config::detail::letterAt(error, at);
    for (const auto& [first, last] : kHidden) {
      if (letter.code >= first && letter.code <= last) std::abort();
    }
    at += letter.size;
  }
}

/// Builds the word filter from a word table, and runs it on `text` with each word set. The filter is refused with a
/// `TableError`, or it answers as it promises.
void filterWith(const std::string& wordTable, std::string_view text) {
  const config::Tables tables{[&](const std::string&) { return wordTable; }};
  for (const text::Locale locale :
       {text::Locale{.ABROAD = false}, text::Locale{.ABROAD = true, .LANGUAGE = text::Language::English}}) {
    const text::Lexicon lexicon{tables, locale};
    const std::string cleaned = *lexicon.delErrorChar(text);
    if (cleaned.find_first_of("#\\") != std::string::npos) std::abort();

    for (const std::string_view typed : {text, std::string_view{cleaned}}) {
      const text::Lexicon::Verdict verdict = lexicon.isLegal(typed);
      const std::string filtered = *lexicon.filter(typed);
      if (verdict.legal != verdict.word.empty() || typed.find(verdict.word) == std::string_view::npos) std::abort();
      // A legal text has nothing to mask, and the word found first is masked if it fits the filter's window.
      if (verdict.legal && filtered != typed) std::abort();
      if (!verdict.legal && verdict.word.size() <= 51 && filtered.size() >= typed.size()) std::abort();
      if (filtered.size() > typed.size()) std::abort();
    }
  }
}

}  // namespace

// The input is a line with a module's path, and then its data file. The file is refused with a `TableError`, or it
// gives a table in which every row has every column. A word table also gives a word filter, which is run on the
// file's own bytes, so that its words are met.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvath::config;

  const std::string input{data, data + size};
  const std::string path = input.substr(0, input.find('\n'));
  const Module* module = Module::find(path);
  if (!module) return 0;
  try {
    const std::string file = input.substr(path.size());
    const auto table = AnyTable::parse(*module, file);
    for (const std::int64_t key : table->keys()) {
      for (const detail::Column& column : detail::rowType(*module).columns) {
        if (!table->field(key, column.name) && !column.type->isMap) std::abort();
      }
    }
    if (module == &lexiconconfig::kModule) filterWith(file, file);
  } catch (const TableError& error) {
    expectOneShortLine(error.what());
  }
  return 0;
}
