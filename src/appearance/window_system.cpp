/*
 * Finds out from Qt's platform name, and on X11 from the server too, how frameless windows must be
 * drawn and moved. Both answers are worked out afresh on each call.
 */
#include "appearance/window_system.h"

#include <QWidget>

#include <QGuiApplication>
#include <QScreen>

#ifdef VORLANE_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <cstdlib>
#endif

namespace vorlane {

bool windowSystemBlends() {
    // Every platform other than xcb counts as blending.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
#ifdef VORLANE_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* connection = x11->connection();
    const QByteArray name = "_NET_WM_CM_S0";
    // The 1 asks only for an atom that already exists, so the query does not create the name. The
    // reply is allocated by xcb and must be freed here.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, name.size(), name.constData()), nullptr);
    if (!atom) return false;
    bool owned = false;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_NONE;
        std::free(owner);
    }
    std::free(atom);
    return owned;
#else
    // Built without xcb, the owner cannot be asked for, so the opaque look is used.
    return false;
#endif
}

bool windowSystemPlacesWindows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void bringToFront(QWidget* window) {
    if (!window) return;
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace vorlane
