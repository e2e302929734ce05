#include "backends/qt/desktop/task_bar.h"

#include "backends/qt/desktop/wayland_toplevel.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>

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

namespace {
// The WM_CLASS Qt gave the window, kept on the window the first time another replaces it.
constexpr const char* kOwnClass = "velmoraOwnWmClass";

QByteArray ownClass(xcb_connection_t* c, QWidget* window) {
    const QVariant kept = window->property(kOwnClass);
    if (kept.isValid()) return kept.toByteArray();
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr);
    QByteArray own;
    if (reply) own = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    window->setProperty(kOwnClass, own);
    return own;
}

QString ownAppId() {
    QString id = QGuiApplication::desktopFileName();
    if (id.endsWith(QLatin1String(".desktop"))) id.chop(8);
    return id;
}
}  // namespace

void nameApplication(QWidget* window, const std::optional<QString>& name) {
    if (xcb_connection_t* c = x11Connection()) {
        QByteArray wmClass = ownClass(c, window);
        if (name) {
            const QByteArray instance = name->toUtf8();
            const QByteArray className = name->isEmpty() ? QByteArray() : (name->left(1).toUpper() + name->mid(1)).toUtf8();
            wmClass = instance + '\0' + className + '\0';
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), XCB_ATOM_WM_CLASS,
                            XCB_ATOM_STRING, 8, static_cast<uint32_t>(wmClass.size()), wmClass.constData());
        xcb_flush(c);
        return;
    }
    setAppId(window->windowHandle(), name ? *name : ownAppId());
}

}  // namespace velmora
