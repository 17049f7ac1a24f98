// Start-up of the window: the application object, the main window and the About window.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ilp::ui {

/// The problem file named on the command line (arguments[0] is the program): the first argument
/// that is not an option nor the value of --lang, as an absolute path.
std::optional<QString> FileArgument(const QStringList& arguments);

/// Initialises the application, creates the main window (and the hidden About window) and runs
/// the message loop until the main window closes. An argument naming a .tsk file opens it;
/// `--lang ru|en` sets the language for this run (any other value: a message and status 2).
/// Without a display (no DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM or -platform) it says so on
/// stderr and returns kExitNoDisplay at once, before Qt could abort the process.
int RunApplication(int argc, char** argv);

/// The exit status of a start without a display (that of the command line's usage errors).
inline constexpr int kExitNoDisplay = 2;

}  // namespace ilp::ui
