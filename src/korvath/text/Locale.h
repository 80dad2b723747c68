#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The game's languages, and the application's locale: its edition and current language.
//
// The application owns its one `Locale`; `Texts` and `Lexicon` refer to it and read it at each call, so it must
// outlive them. It is a plain struct with no lock: a change may come at any time, but not while another thread calls
// on them. Change it on the thread that uses them, or while none is in use.

namespace korvath::text {

/// Each value is the language's code, as the tables and the login request carry it. There is no 103.
enum class Language {
  TraditionalChinese = 101,
  SimplifiedChinese = 102,
  English = 104,
  Spanish = 105,
  German = 106,
  French = 107,
  Russian = 108,
};

inline constexpr std::array kLanguages = {
    Language::TraditionalChinese,
    Language::SimplifiedChinese,
    Language::English,
    Language::Spanish,
    Language::German,
    Language::French,
    Language::Russian,
};

/// The game's own names for the two Chinese languages.
struct GameDef {
  static constexpr Language FANTI = Language::TraditionalChinese;
  static constexpr Language JIANTI = Language::SimplifiedChinese;
};

constexpr int languageCode(Language language) { return static_cast<int>(language); }

/// None for a code that names no language.
constexpr std::optional<Language> languageFromCode(std::int64_t code) {
  for (const Language language : kLanguages) {
    if (languageCode(language) == code) return language;
  }
  return std::nullopt;
}

/// The edition and the current language.
struct Locale {
  bool ABROAD = false;  ///< set in the overseas build
  Language LANGUAGE = Language::SimplifiedChinese;
};

}  // namespace korvath::text
