#pragma once
// The look of the native widgets of a window: on a dark ground they take the
// cockpit's green phosphor, on the grey ground of a desktop dialog the
// desktop's disabled look with readable text.
#include <QColor>

class QObject;
class QStyle;
class QWidget;

namespace velmora {

void applyWindowStyle(QWidget* window, bool darkGround);

// The desktop's grey of disabled text, on either ground.
QColor greyedText();

// The desktop's style for a menu bar, with the current entry lit also while the
// bar is worked from the keyboard (Alt, F10) and none of its menus is open;
// owned by owner, which must outlive the bar that uses it.
QStyle* newMenuBarStyle(QObject* owner);

}  // namespace velmora
