#pragma once
// Whether another application has the keyboard. Some window systems (Wayland)
// report the application inactive while the focus only moves between two of
// its own windows (the main window and the decoy, a dialog, a box): a loss
// counts once it has lasted, and a return within that time was no loss at all.
// A loss that comes while one of our windows is changing hands waits longer:
// while a window of ours shows or hides, a compositor gives the keyboard to
// the next one only once that one has drawn a frame, which a loaded machine
// (or a slow compositor) can take the better part of a second to do. Such a
// loss counts only if the keyboard has not come back to one of ours within
// the hand-over time.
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

    std::function<void()> onLost;
    std::function<void()> onGained;

private:
    void handOver();
    bool handingOver() const { return !handingOver_.hasExpired(); }

    int settleMs_;
    int handOverMs_;
    QTimer settle_;
    QDeadlineTimer handingOver_;  // until when a window of ours is changing hands; expired when none is
};

}  // namespace velmora
