#pragma once
// Whether another application has the keyboard. Some window systems (Wayland)
// report the application inactive while the focus only moves between two of
// its own windows (the main window and the decoy, a dialog, a box), or while
// the compositor holds the keyboard itself to move one of them: a loss counts
// once it has lasted, and a return within that time was no loss at all.
// A loss that comes while one of our windows is changing hands waits longer:
// while a window of ours shows or hides, a compositor gives the keyboard to
// the next one only once that one has drawn a frame, which a loaded machine
// (or a slow compositor) can take the better part of a second to do; and a
// pointer that left one of our windows through its top edge is on its title
// bar, where a press starts a move that takes the keyboard until the release.
// Such a loss counts only if the keyboard has not come back to one of ours
// within the hand-over time.
#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace velmora {

class AppFocus : public QObject {
public:
    explicit AppFocus(int settleMs = 150, int handOverMs = 3000);

    // The application became active (true) or inactive (false).
    void changed(bool active);
    // One of our own windows was shown / hidden / was given the keyboard.
    void windowShown() { handOver(); }
    void windowHidden() { handOver(); }
    void windowActivated();
    // The pointer left one of our windows onto its title bar (true), or came back into one (false).
    void pointerOnTitleBar(bool on) { onTitleBar_ = on; }

    std::function<void()> onLost;
    std::function<void()> onGained;

private:
    void handOver();
    bool handingOver() const { return onTitleBar_ || !handingOver_.hasExpired(); }

    int settleMs_;
    int handOverMs_;
    QTimer settle_;
    QDeadlineTimer handingOver_;  // until when a window of ours is changing hands; expired when none is
    bool onTitleBar_ = false;
};

}  // namespace velmora
