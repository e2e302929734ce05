#pragma once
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

}  // namespace velmora
