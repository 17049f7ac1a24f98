#include "ui/UrlOpener.h"

#include <QDesktopServices>

namespace ilp::ui {

UrlOpener DesktopUrlOpener() {
    // Nothing is reported when the desktop cannot open the address.
    return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

}  // namespace ilp::ui
