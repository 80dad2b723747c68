#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "korvath/config/Tables.h"
#include "korvath/text/Locale.h"

// The display texts, in the language that is current at each call.
//
// A `Texts` owns nothing: the tables and the locale must outlive it. The texts that it gives are views into the tables,
// valid for as long as the tables live, also when the language changes. A lookup loads the tables that it reads on
// their first use (`PZdescCfg`, `UIdescCfg`, `ServerdescCfg`, and for `string` the `languageconfig_` of the language);
// one that cannot be loaded throws its `config::TableError`, and is tried again at the next lookup. A `Texts` keeps no
// state of its own, so threads may share it as far as they may share its `Tables`: once each table it reads is loaded,
// and as long as none changes the `Locale` meanwhile.

namespace korvath::text {

/// Finds texts in the language that is current at the time of the call, alike in both editions.
class Texts {
 public:
  Texts(const config::Tables& tables, const Locale& locale) : tables_(tables), locale_(locale) {}
  Texts(const config::Tables&, const Locale&&) = delete;
  Texts(const config::Tables&&, const Locale&) = delete;

  /// The text of a text id; none if it has no row, or an empty text in this language.
  std::optional<std::string_view> byId(std::int64_t textId) const;

  /// The text of a UI text id or a server text id; none if it has no row. A row without a text in this language gives
  /// its source text.
  std::optional<std::string_view> ui(std::int64_t uiTextId) const;
  std::optional<std::string_view> ui(std::string_view decimalUiTextId) const;
  std::optional<std::string_view> server(std::int64_t serverTextId) const;

  /// One of the client's own strings, such as `update_tips4`; none for an unknown key.
  std::optional<std::string_view> string(std::string_view key) const;

  /// The text of a field, as in `of(row.desc, row.desc_hw)`: that of its twin, or else the source text.
  std::string_view of(std::string_view source, config::TextId twin) const;

  /// The texts of a list, whose one twin holds them joined by `|`. There are always as many as in `sources`: a twin
  /// with no text, or with another number of them, gives the source texts.
  std::vector<std::string_view> of(std::vector<std::string_view> sources, config::TextId twin) const;

  /// The same for a list of tuples that each hold a text, in their member `label`.
  template <class Tuple>
  std::vector<std::string_view> of(const std::vector<Tuple>& tuples, std::string_view Tuple::*label,
                                   config::TextId twin) const {
    std::vector<std::string_view> sources;
    sources.reserve(tuples.size());
    for (const Tuple& tuple : tuples) sources.push_back(tuple.*label);
    return of(std::move(sources), twin);
  }

  /// The text of a field by its name; none unless the row has a string of that name. A field without a twin has one
  /// text for all languages.
  std::optional<std::string_view> field(const config::AnyTable& table, std::int64_t key, std::string_view name) const;

  /// The texts of a list field by its name, one for each string in it; empty unless the row has a list of that name.
  std::vector<std::string_view> listField(const config::AnyTable& table, std::int64_t key, std::string_view name) const;

 private:
  const config::Tables& tables_;
  const Locale& locale_;
};

}  // namespace korvath::text
