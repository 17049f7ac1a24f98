#include "ui/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function in the global namespace, so it must be called from outside ours.
static void LoadResourcesOnce() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)loaded;
}

namespace ilp::ui {

void LoadResources() { LoadResourcesOnce(); }

}  // namespace ilp::ui
