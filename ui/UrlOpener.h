// The one way the windows hand an address to the desktop. The About window's links go through a
// UrlOpener so that tests can record the addresses instead of starting a browser or a mail program.
#pragma once

#include <QUrl>

#include <functional>

namespace ilp::ui {

/// Asks the desktop to open a URL with its default handler; the result is not examined.
using UrlOpener = std::function<void(const QUrl&)>;

/// The desktop's default handlers (QDesktopServices::openUrl): the browser for http(s), the mail
/// program for mailto.
UrlOpener DesktopUrlOpener();

}  // namespace ilp::ui
