#pragma once
// Whether another application has the keyboard. Some window systems (Wayland)
// report the application inactive for a moment while the focus only moves
// between two of its own windows (the main window and the decoy, a dialog, a
// box): a loss counts once it has lasted, and a return within that time was
// no loss at all. While one of our windows is on its way to the screen the
// moment lasts longer: a compositor gives a new window the keyboard only once
// the window has drawn its first frame, which a loaded machine can take
// hundreds of milliseconds to do, so a loss then waits for that window (or
// for the arrival time to pass without it).
#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace velmora {

class AppFocus : public QObject {
public:
    explicit AppFocus(int settleMs = 150, int arrivalMs = 2000);

    // The application became active (true) or inactive (false).
    void changed(bool active);
    // One of our own windows was shown / was given the keyboard.
    void windowShown();
    void windowActivated();

    std::function<void()> onLost;
    std::function<void()> onGained;

private:
    int settleMs_;
    int arrivalMs_;
    QTimer settle_;
    QDeadlineTimer arriving_;  // until when a window of ours is on its way; expired when none is
};

}  // namespace velmora
