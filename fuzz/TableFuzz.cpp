#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "korvath/config/Table.h"
#include "korvath/config/Tables.h"
#include "korvath/config/rows/Texts.h"
#include "korvath/text/Lexicon.h"

namespace {

using namespace korvath;

/// An error is one short line, which shows no byte of the file that could break it or make it read backwards.
void expectOneShortLine(std::string_view error) {
  if (error.size() > 1000) std::abort();
  for (std::size_t at = 0; at < error.size(); ++at) {
    const auto byte = static_cast<unsigned char>(error[at]);
    if (byte < 0x20 || byte == 0x7F) std::abort();
    // U+0080 to U+009F; U+061C; U+200E and U+200F; U+2028 to U+202E; U+2066 to U+2069
    const std::string_view letter = error.substr(at, 3);
    if (byte == 0xC2 && letter.size() > 1 && static_cast<unsigned char>(letter[1]) < 0xA0) std::abort();
    if (letter.starts_with("\xD8\x9C") || letter == "\xE2\x80\x8E" || letter == "\xE2\x80\x8F") std::abort();
    if (letter >= "\xE2\x80\xA8" && letter <= "\xE2\x80\xAE") std::abort();
    if (letter >= "\xE2\x81\xA6" && letter <= "\xE2\x81\xA9") std::abort();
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
