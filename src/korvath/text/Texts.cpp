/*
 * Finds the text to show in the locale's current language, which is read anew at each call.
 * Numbered texts come from description tables, keyed strings from a table for each language, and
 * fields of other tables through a twin field that holds the number of their translation. Where a
 * source text is at hand it stands in for a missing translation; otherwise the caller gets none.
 */
#include "korvath/text/Texts.h"

#include <string>
#include <utility>

#include "korvath/config/JsonReader.h"
#include "korvath/config/rows/Texts.h"
#include "korvath/text/Split.h"

namespace korvath::text {
namespace {

template <class Row>
std::optional<std::string_view> translation(const Row* row, Language language) {
  if (!row) return std::nullopt;
  const std::string_view* text = row->name_N().find(languageCode(language));
  // A blank cell counts as missing, so that the callers' fallbacks apply to it too.
  if (!text || text->empty()) return std::nullopt;
  return *text;
}

template <class Row>
std::optional<std::string_view> translationOrSource(const Row* row, Language language) {
  if (!row) return std::nullopt;
  // Once the row exists there is a result, if need be its `name_0`.
  return translation(row, language).value_or(row->name_0);
}

std::optional<std::string_view> stringField(const config::AnyTable& table, std::int64_t key, std::string_view name) {
  const auto value = table.field(key, name);
  if (!value || !value->string()) return std::nullopt;
  return *value->string();
}

/// 0 for a field that has no twin.
config::TextId twinOf(const config::AnyTable& table, std::int64_t key, std::string_view name) {
  // The twin of `title` is `title_hw`; one that is absent or holds no integer counts as 0.
  const auto twin = table.field(key, std::string{name} + "_hw");
  return {twin && twin->integer() ? *twin->integer() : 0};
}

// Flattens nested lists depth first, from left to right, and passes over numbers and other values.
// This order decides which translated piece belongs to which string.
void collectStrings(const config::Value::List& list, std::vector<std::string_view>& strings) {
  for (const config::Value& element : list) {
    if (element.string()) strings.push_back(*element.string());
    if (element.list()) collectStrings(*element.list(), strings);
  }
}

}  // namespace

// Unlike `ui` and `server`, this does not fall back on `name_0`; `of` relies on getting none, to
// keep its own source.
std::optional<std::string_view> Texts::byId(std::int64_t textId) const {
  return translation(tables_.get<config::PZdescCfg>().find(textId), locale_.LANGUAGE);
}

std::optional<std::string_view> Texts::ui(std::int64_t uiTextId) const {
  return translationOrSource(tables_.get<config::UIdescCfg>().find(uiTextId), locale_.LANGUAGE);
}

std::optional<std::string_view> Texts::ui(std::string_view decimalUiTextId) const {
  const auto id = config::detail::parseInteger(decimalUiTextId);
  return id ? ui(*id) : std::nullopt;
}

std::optional<std::string_view> Texts::server(std::int64_t serverTextId) const {
  return translationOrSource(tables_.get<config::ServerdescCfg>().find(serverTextId), locale_.LANGUAGE);
}

std::optional<std::string_view> Texts::string(std::string_view key) const {
  const std::string code = std::to_string(languageCode(locale_.LANGUAGE));
  // English, code 104, reads the module whose path ends in `languageconfig_104`. A language
  // without such a module gives no text.
  const config::Module* module = config::Module::find("res/abroad/config/common/languageconfig_" + code);
  // The strings are fields of the row with key 1.
  return module ? stringField(tables_.load(*module), 1, key) : std::nullopt;
}

std::string_view Texts::of(std::string_view source, config::TextId twin) const {
  return twin ? byId(twin.value).value_or(source) : source;
}

std::vector<std::string_view> Texts::of(std::vector<std::string_view> sources, config::TextId twin) const {
  if (const auto joined = twin ? byId(twin.value) : std::nullopt) {
    std::vector<std::string_view> texts = detail::split(*joined, '|');
    // Pieces match sources by position, so a different count rejects the whole translation: for
    // three sources, `a|b` gives back the three sources.
    if (texts.size() == sources.size()) return texts;
  }
  return sources;
}

std::optional<std::string_view> Texts::field(const config::AnyTable& table, std::int64_t key,
                                             std::string_view name) const {
  // Without a source string the result is none, even if a twin exists.
  const auto source = stringField(table, key, name);
  if (!source) return std::nullopt;
  return of(*source, twinOf(table, key, name));
}

std::vector<std::string_view> Texts::listField(const config::AnyTable& table, std::int64_t key,
                                               std::string_view name) const {
  const auto value = table.field(key, name);
  if (!value || !value->list()) return {};
  std::vector<std::string_view> sources;
  // `sources` is flat from here on, whatever the nesting of the field, so its size can be compared
  // with the number of translated pieces.
  collectStrings(*value->list(), sources);
  return of(std::move(sources), twinOf(table, key, name));
}

}  // namespace korvath::text
