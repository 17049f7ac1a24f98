// The window's language: which one a run speaks, the translators that make Qt speak it, and the
// user's stored choice.
//
// The window's own texts are written in Russian and marked for Qt's lupdate; English comes from
// translations/ilp-tutor_en.ts, compiled into the resources as :/i18n/ilp-tutor_en.qm. Qt's own
// texts (file dialogs, standard buttons, context menus) are English of themselves; for Russian
// Qt's translation qtbase_ru.qm is loaded from Qt's translations folder.
//
// At start-up the language is, in this order: `--lang ru|en` on the command line, the choice made
// in the menu "Язык / Language" (stored in the user's settings as "language" = "ru" or "en"), the
// locale's rule (LanguageFromEnvironment).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "texts/language.h"

namespace ilp::ui {

/// What the command line says about the language: nothing, a language, or a bad value.
struct LanguageArgument {
    bool given = false;                 ///< "--lang" or "--lang=…" is there
    std::optional<Language> language;   ///< its value when it is "ru" or "en"
    QString value;                      ///< its value as written
};

/// The last "--lang CODE" or "--lang=CODE" among `arguments` (arguments[0] is the program).
LanguageArgument FindLanguageArgument(const QStringList& arguments);

/// The choice stored by the menu, nothing before the user made one (or for an unknown code).
std::optional<Language> StoredLanguage();
void StoreLanguage(Language language);

/// The language of a run: the command line's, else the stored choice, else the locale's.
Language StartupLanguage(std::optional<Language> commandLine);

/// Makes the application speak `language`: installs its translators in place of the previous
/// ones. Every widget then receives QEvent::LanguageChange. Needs the application object.
void SetLanguage(Language language);
/// The language set last; Russian before any.
Language CurrentLanguage();

}  // namespace ilp::ui
