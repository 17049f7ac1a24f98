/*
 * Checks that LanguageFromLocale picks between Russian and English as gettext would from the
 * locale variables, falling back to Russian when nothing names English. It also checks that
 * LanguageFromCode undoes LanguageCode and rejects every other code.
 */
#include "texts/language.h"

#include <gtest/gtest.h>

namespace ilp {
namespace {

// One row of the table: the four variables, which the cases below fill as LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG with nullptr for an unset one, and the language that must come out.
struct LocaleCase {
    LocaleVariables variables;
    Language expected;
};

class LocaleRule : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleRule, PicksTheLanguageGettextWould) {
    EXPECT_EQ(LanguageFromLocale(GetParam().variables), GetParam().expected);
}

// Trace: {"fr:de:en", unset, unset, "ru_RU.UTF-8"} skips fr and de, which name neither language,
// and stops at en, so English beats the Russian LANG; with "de" alone no entry decides, and LANG
// gives English.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleRule,
    ::testing::Values(
        LocaleCase{{}, Language::Russian},
        LocaleCase{{nullptr, nullptr, nullptr, "C"}, Language::Russian},
        LocaleCase{{nullptr, nullptr, nullptr, "C.UTF-8"}, Language::Russian},
        LocaleCase{{nullptr, "POSIX", nullptr, "en_US.UTF-8"}, Language::Russian},
        // LANGUAGE is ignored under the C locale, as gettext ignores it.
        LocaleCase{{"en", nullptr, nullptr, "C"}, Language::Russian},
        LocaleCase{{nullptr, nullptr, nullptr, "en_US.UTF-8"}, Language::English},
        LocaleCase{{nullptr, nullptr, nullptr, "en"}, Language::English},
        LocaleCase{{nullptr, nullptr, nullptr, "ru_RU.UTF-8"}, Language::Russian},
        LocaleCase{{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, Language::Russian},
        // LC_ALL over LC_MESSAGES over LANG; an empty one counts as unset.
        LocaleCase{{nullptr, "ru_RU.UTF-8", "en_GB.UTF-8", "en_US.UTF-8"}, Language::Russian},
        LocaleCase{{nullptr, "", "en_GB.UTF-8", "ru_RU.UTF-8"}, Language::English},
        LocaleCase{{nullptr, nullptr, "ru_RU.UTF-8", "en_US.UTF-8"}, Language::Russian},
        // LANGUAGE: the first entry naming one of the two languages decides.
        LocaleCase{{"en_GB:ru", nullptr, nullptr, "ru_RU.UTF-8"}, Language::English},
        LocaleCase{{"fr:de:en", nullptr, nullptr, "ru_RU.UTF-8"}, Language::English},
        LocaleCase{{"ru:en", nullptr, nullptr, "en_US.UTF-8"}, Language::Russian},
        LocaleCase{{"de", nullptr, nullptr, "en_US.UTF-8"}, Language::English},
        LocaleCase{{"", nullptr, nullptr, "en_US.UTF-8"}, Language::English}));

// Matching is exact: "EN" differs only in case and still gives nullopt, as do a code outside the
// two languages and the empty string.
TEST(LanguageCode, RoundTripsAndRefusesOthers) {
    for (const Language language : {Language::Russian, Language::English})
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
    EXPECT_EQ(LanguageFromCode("EN"), std::nullopt);
    EXPECT_EQ(LanguageFromCode("de"), std::nullopt);
    EXPECT_EQ(LanguageFromCode(""), std::nullopt);
}

}  // namespace
}  // namespace ilp
