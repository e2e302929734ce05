#pragma once
#include <optional>

class QString;
class QWidget;

namespace velmora {

// Asks the desktop to leave a window out of its task bar and pager. Call it
// before each showing: the window manager forgets the wish when it is hidden.
void keepOutOfTaskBar(QWidget* window);

// Qt gives a window without a title of its own the application's name, and one
// without an icon the application's icon. These take them off again, from
// every name and icon property that a window manager or task bar reads; call
// them after each change of the window's title or icon, once the window is
// made. Only X11 lets a client take them off. (A window manager may still put
// an icon of its own there, which names nothing.)
void takeAwayName(QWidget* window);
void takeAwayIcon(QWidget* window);

// The application a window says it belongs to, which a shell maps to a desktop
// entry and shows with that entry's name and icon (a task bar, a window
// switcher, a dock): X11's WM_CLASS (its instance the name, its class the name
// capitalised) and Wayland's app id. An empty name names no application;
// none (nullopt) gives the window back the program's own. A window manager
// reads WM_CLASS as it maps the window, a task bar whenever it changes: call it
// before each showing and whenever it changes. Makes the window if need be.
void nameApplication(QWidget* window, const std::optional<QString>& name);

}  // namespace velmora
