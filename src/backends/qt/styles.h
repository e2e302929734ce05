#pragma once
// The look of the native widgets of a window: on a dark ground they take the
// cockpit's green phosphor, on the grey ground of a desktop dialog the
// desktop's disabled look with readable text.
class QWidget;

namespace velmora {

void applyWindowStyle(QWidget* window, bool darkGround);

}  // namespace velmora
