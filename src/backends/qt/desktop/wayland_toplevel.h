#pragma once
// Requests to a window's xdg_toplevel on Wayland that Qt 6.4 makes only as it
// creates the window, or not at all. Elsewhere (X11) they do nothing.
class QString;
class QWindow;

namespace velmora {

// Takes back a maximised state just asked for, in the same flush as the
// request: the compositor answers both at once with the window as it is.
void unsetMaximized(QWindow* window);

// The application id the shell reads from the window from now on: the desktop
// entry whose name and icon it shows for it (a task bar, a window switcher, a dock).
void setAppId(QWindow* window, const QString& appId);

}  // namespace velmora
