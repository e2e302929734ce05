#pragma once
class QWidget;

namespace velmora {

// Asks the desktop to leave a window out of its task bar and pager. Call it
// before each showing: the window manager forgets the wish when it is hidden.
void keepOutOfTaskBar(QWidget* window);

}  // namespace velmora
