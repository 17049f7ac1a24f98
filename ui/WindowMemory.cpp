/*
 * Keeps the list of recently used problem files and fits a remembered window rectangle onto the
 * current screen. RecentFiles stores absolute, cleaned paths, most recent first. load rebuilds the
 * list through add, so stored repeats, empty names and entries beyond kLimit are dropped; save
 * writes the list back under the same key. UserSettings returns a factory that makes a new
 * QSettings on every call.
 */
#include "ui/WindowMemory.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace ilp::ui {

namespace {

constexpr const char* kRecentKey = "recentFiles";

// Relative names resolve against the current directory, and "." or ".." parts are removed, so two
// spellings of one file compare equal.
QString Absolute(const QString& name) {
    return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
}

}  // namespace

SettingsSource UserSettings() {
    return [] {
        return std::make_unique<QSettings>(QStringLiteral("ilp-tutor"),
                                           QStringLiteral("ilp-tutor"));
    };
}

void RecentFiles::add(const QString& name) {
    if (name.isEmpty()) return;
    const QString path = Absolute(name);
    names_.removeAll(path);
    names_.prepend(path);
    while (names_.size() > kLimit) names_.removeLast();
}

// The name is made absolute first, so it matches the form that add stored.
bool RecentFiles::remove(const QString& name) { return names_.removeAll(Absolute(name)) > 0; }

void RecentFiles::load(const QSettings& settings) {
    names_.clear();
    const QStringList stored = settings.value(QLatin1String(kRecentKey)).toStringList();
    // Oldest first, so that each add puts the more recent in front.
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) add(*it);
}

void RecentFiles::save(QSettings& settings) const {
    settings.setValue(QLatin1String(kRecentKey), names_);
}

QRect FitOnScreen(const QRect& saved, const QRect& available, const QSize& minimum) {
    // Example: saved is 400x300 at (1800, 50) and available is (0, 0, 1920x1080). The size stays
    // 400x300, left becomes max(0, min(1800, 1920 - 400)) = 1520, and top stays 50.
    const QSize size = saved.size().boundedTo(available.size()).expandedTo(minimum);
    // A window larger than the screen keeps its top-left corner on it.
    const int left =
        std::max(available.left(), std::min(saved.left(), available.right() + 1 - size.width()));
    const int top =
        std::max(available.top(), std::min(saved.top(), available.bottom() + 1 - size.height()));
    return QRect(QPoint(left, top), size);
}

}  // namespace ilp::ui
