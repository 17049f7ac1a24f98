/*
 * Chooses Russian or English from the locale variables, and maps languages to and from the codes
 * "ru" and "en". LanguageFromLocale takes the first non-empty of LC_ALL, LC_MESSAGES and LANG. A
 * plain or unset locale gives Russian at once. Otherwise each LANGUAGE entry is tried in order,
 * and last of all the locale's own language part decides.
 */
#include "texts/language.h"

#include <cstdlib>

namespace ilp {
namespace {

// The language part of a locale or LANGUAGE entry: "en_US.UTF-8@euro" -> "en".
std::string_view LanguagePart(std::string_view name) {
    // "en_US.UTF-8@euro" gives "en", and "C.UTF-8" gives "C".
    const auto end = name.find_first_of("_.@");
    return end == std::string_view::npos ? name : name.substr(0, end);
}

bool IsPlainLocale(std::string_view name) {
    const std::string_view part = LanguagePart(name);
    return part.empty() || part == "C" || part == "POSIX";
}

std::string_view FirstSet(std::initializer_list<const char*> values) {
    for (const char* value : values)
        if (value != nullptr && *value != '\0') return value;
    return {};
}

}  // namespace

Language LanguageFromLocale(const LocaleVariables& variables) {
    const std::string_view locale =
        FirstSet({variables.lcAll, variables.lcMessages, variables.lang});
    if (IsPlainLocale(locale)) return Language::Russian;
    std::string_view preferences = variables.language != nullptr ? variables.language : "";
    while (!preferences.empty()) {
        const auto colon = preferences.find(':');
        const std::string_view entry = preferences.substr(0, colon);
        // An entry naming neither language, or an empty one as in "fr::en", is passed over.
        if (const auto language = LanguageFromCode(LanguagePart(entry))) return *language;
        if (colon == std::string_view::npos) break;
        preferences.remove_prefix(colon + 1);
    }
    // Anything but "en", such as "de_DE", falls to Russian.
    return LanguagePart(locale) == "en" ? Language::English : Language::Russian;
}

Language LanguageFromEnvironment() {
    return LanguageFromLocale({std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                               std::getenv("LC_MESSAGES"), std::getenv("LANG")});
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "ru") return Language::Russian;
    if (code == "en") return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language) {
    return language == Language::English ? "en" : "ru";
}

}  // namespace ilp
