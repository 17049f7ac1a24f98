// The languages the program speaks, and which one a process's environment asks for.
//
// Russian is the program's own language and the default; English is the second. The choice
// follows the locale the way gettext does, so that a script run under LANG=C sees Russian:
//  - the locale is the first non-empty of LC_ALL, LC_MESSAGES and LANG;
//  - unset, "C" or "POSIX" (with or without a suffix such as ".UTF-8") means Russian, and then
//    LANGUAGE is ignored, as gettext ignores it;
//  - otherwise LANGUAGE, a colon-separated list of preferences, decides by its first entry that
//    names Russian or English ("fr:en_GB" is English, "de" alone says nothing);
//  - otherwise the locale's own language decides: "en…" is English, anything else Russian.
#pragma once

#include <optional>
#include <string_view>

namespace ilp {

enum class Language { Russian, English };

/// The four variables as the environment has them (null for an unset one).
struct LocaleVariables {
    const char* language = nullptr;     ///< LANGUAGE
    const char* lcAll = nullptr;        ///< LC_ALL
    const char* lcMessages = nullptr;   ///< LC_MESSAGES
    const char* lang = nullptr;         ///< LANG
};

Language LanguageFromLocale(const LocaleVariables& variables);

/// LanguageFromLocale of this process's environment.
Language LanguageFromEnvironment();

/// "ru" or "en" (the codes of --lang and of the window's stored choice); nothing for any other text.
std::optional<Language> LanguageFromCode(std::string_view code);
const char* LanguageCode(Language language);

}  // namespace ilp
