// What the window remembers from one run to the next: its size and place (and whether it was
// maximised), the recently opened or saved problem files, the method and the switches of the input
// page. The language is remembered apart, by the menu "Язык / Language" (ui/Translation.h), in the
// same settings file.
//
// The window remembers only once it is told where (TForm1::remember): start-up hands it the
// user's settings; a window made without that, as in the tests, starts as on a first run and
// writes nothing.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSettings;

namespace ilp::ui {

/// Opens the settings the window keeps what it remembers in; each call a fresh QSettings.
using SettingsSource = std::function<std::unique_ptr<QSettings>()>;

/// The user's settings: ~/.config/ilp-tutor/ilp-tutor.conf, where the language choice is kept too.
SettingsSource UserSettings();

/// The problem files opened or saved last: the most recent first, each once, at most kLimit.
class RecentFiles {
public:
    static constexpr int kLimit = 8;

    const QStringList& names() const { return names_; }
    /// Puts `name` (made absolute) first, dropping its earlier place and the oldest beyond kLimit.
    void add(const QString& name);
    /// Drops `name`; false when it was not in the list.
    bool remove(const QString& name);
    void clear() { names_.clear(); }

    /// The list as the settings keep it (names beyond the limit, repeated or empty are dropped).
    void load(const QSettings& settings);
    void save(QSettings& settings) const;

private:
    QStringList names_;
};

/// Where a window of `saved` geometry goes on a screen whose free area is `available`: as large as
/// saved but no larger than that area (nor smaller than `minimum`), moved just enough to lie
/// within it.
QRect FitOnScreen(const QRect& saved, const QRect& available, const QSize& minimum);

}  // namespace ilp::ui
