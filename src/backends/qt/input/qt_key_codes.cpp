/*
 * Maps letters, digits and F1 to F12 by their offset within a run, and the remaining keys one by
 * one.
 */
#include "backends/qt/input/qt_key_codes.h"

#include "platform/key_codes.h"

#include <Qt>

namespace velmora {

int virtualKeyCode(int key) {
    // Relies on the codes from kA on following one another as Qt's do: Qt::Key_C lies 2 after
    // Qt::Key_A, so it gives kA + 2.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return keys::kA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return keys::k0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return keys::kF1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Space: return keys::kSpace;
        case Qt::Key_Return:
        // Qt::Key_Enter is the keypad's key; both give the same code.
        case Qt::Key_Enter: return keys::kEnter;
        case Qt::Key_Escape: return keys::kEscape;
        case Qt::Key_Delete: return keys::kDelete;
        case Qt::Key_Backspace: return keys::kBackspace;
        case Qt::Key_Tab: return keys::kTab;
        case Qt::Key_Left: return keys::kLeft;
        case Qt::Key_Up: return keys::kUp;
        case Qt::Key_Right: return keys::kRight;
        case Qt::Key_Down: return keys::kDown;
        case Qt::Key_Insert: return keys::kInsert;
        case Qt::Key_Home: return keys::kHome;
        case Qt::Key_End: return keys::kEnd;
        case Qt::Key_PageUp: return keys::kPageUp;
        case Qt::Key_PageDown: return keys::kPageDown;
        case Qt::Key_Shift: return keys::kShift;
        case Qt::Key_Control: return keys::kControl;
        case Qt::Key_Alt: return keys::kAlt;
        // QtView's event filter takes 0 as a key to leave to Qt.
        default: return 0;
    }
}

}  // namespace velmora
