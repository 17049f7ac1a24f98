// The pictures drawn for the program (ui/images), compiled into the library as Qt resources:
//   ":/icons/app.png"    the window and application icon (64 × 64)
//   ":/icons/help.png"   the picture of the help menu item (16 × 16)
//   ":/images/about.png" the About window's picture (204 × 140)
#pragma once

namespace ilp::ui {

/// Registers the resources. The library is static, so the linker keeps the compiled resources only
/// when something calls this; every window that uses a picture calls it first. Calling it again does
/// nothing more.
void LoadResources();

}  // namespace ilp::ui
