// Start-up of the window: the application object, the main window and the About window.
#pragma once

namespace ilp::ui {

/// Initialises the application, creates the main window (and the hidden About window) and runs
/// the message loop until the main window closes. An argument naming a .tsk file opens it.
int RunApplication(int argc, char** argv);

}  // namespace ilp::ui
