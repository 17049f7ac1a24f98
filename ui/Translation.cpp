/*
 * Keeps the run's language and the translators that serve it in file-level state. SetLanguage
 * always removes both previous translators first, then installs the application's English file or
 * Qt's Russian qtbase file, and records the language even when loading fails. The command line,
 * the stored setting and the environment are consulted in that order by StartupLanguage.
 */
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace ilp::ui {
namespace {

constexpr const char* kLanguageKey = "language";

Language current = Language::Russian;
// Installed in the application while their language is current.
std::unique_ptr<QTranslator> ownTexts;
std::unique_ptr<QTranslator> qtTexts;

// The user's settings: ~/.config/ilp-tutor/ilp-tutor.conf (tests switch QStandardPaths to its
// test mode, which moves it under ~/.qttest).
std::unique_ptr<QSettings> Settings() {
    // A fresh settings object each call, so every read and write goes to the same organization and
    // application store.
    return std::make_unique<QSettings>(QStringLiteral("ilp-tutor"), QStringLiteral("ilp-tutor"));
}

std::optional<Language> FromCode(const QString& code) {
    return LanguageFromCode(code.toStdString());
}

// The translator is removed from the application before it is destroyed, so the application never
// keeps a pointer to a deleted translator.
void Uninstall(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

LanguageArgument FindLanguageArgument(const QStringList& arguments) {
    LanguageArgument found;
    const QString option = QStringLiteral("--lang");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == option) {
            found.given = true;
            // A trailing "--lang" with nothing after it still counts as given, with an empty
            // value; ++i skips the value so it is not scanned again.
            found.value = i + 1 < arguments.size() ? arguments[++i] : QString();
        } else if (argument.startsWith(option + QLatin1Char('='))) {
            found.given = true;
            found.value = argument.mid(option.size() + 1);
        } else {
            continue;
        }
        // Each match overwrites the result, so the last wins: "--lang ru --lang=en" gives English.
        found.language = FromCode(found.value);
    }
    return found;
}

std::optional<Language> StoredLanguage() {
    return FromCode(Settings()->value(QLatin1String(kLanguageKey)).toString());
}

void StoreLanguage(Language language) {
    auto settings = Settings();
    settings->setValue(QLatin1String(kLanguageKey), QString::fromLatin1(LanguageCode(language)));
    // Writes the choice to storage before returning.
    settings->sync();
}

Language StartupLanguage(std::optional<Language> commandLine) {
    if (commandLine) return *commandLine;
    if (const std::optional<Language> stored = StoredLanguage()) return *stored;
    return LanguageFromEnvironment();
}

void SetLanguage(Language language) {
    Uninstall(ownTexts);
    Uninstall(qtTexts);
    if (language == Language::English) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/i18n/ilp-tutor_en.qm"))) {
            QCoreApplication::installTranslator(translator.get());
            ownTexts = std::move(translator);
        }
    } else {
        // Without Qt's Russian file its dialogs stay English; the window's texts are Russian anyway.
        auto translator = std::make_unique<QTranslator>();
        // Looks up Qt's Russian qtbase file in Qt's translations folder; when none loads, qtTexts
        // stays empty.
        if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator.get());
            qtTexts = std::move(translator);
        }
    }
    // Set even when no translator loaded.
    current = language;
}

Language CurrentLanguage() { return current; }

}  // namespace ilp::ui
