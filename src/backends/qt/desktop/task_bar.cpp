#include "backends/qt/desktop/task_bar.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace velmora {

namespace {
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A window not made yet has nothing to take off; asking for its id would make it before its time.
void deleteProperties(QWidget* window, std::initializer_list<const char*> names) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window->internalWinId()) return;
    for (const char* name : names)
        xcb_delete_property(c, static_cast<xcb_window_t>(window->internalWinId()), atom(c, name));
    xcb_flush(c);
}
}  // namespace

void keepOutOfTaskBar(QWidget* window) {
    // Only X11 knows the wish as a window state; elsewhere a dialog's transience has to do.
    xcb_connection_t* c = x11Connection();
    if (!c) return;
    // On a window not yet mapped the state is a plain property, which Qt merges with its own on showing.
    const xcb_atom_t states[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(c);
}

void takeAwayName(QWidget* window) {
    deleteProperties(window, {"WM_NAME", "_NET_WM_NAME", "WM_ICON_NAME", "_NET_WM_ICON_NAME"});
}

void takeAwayIcon(QWidget* window) { deleteProperties(window, {"_NET_WM_ICON"}); }

}  // namespace velmora
