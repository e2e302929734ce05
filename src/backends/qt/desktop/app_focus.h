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
// A loss that comes while the player holds a button down on the frame of one
// of our windows (its title bar or edges) is the compositor's: mutter keeps
// the keyboard for the whole move or resize and gives it back a second or two
// after the release. Such a loss counts only if the keyboard has not come back
// within the move time: 10 s by default, a drag of a few seconds and mutter's
// return with room to spare; a keyboard still away by then went to another
// application, and the game hears of it that late.
// A minimised main window is a loss at once, wherever the keyboard is (a
// window manager may hand it to one of our dialogs), and its return is a gain
// once the application has the keyboard.
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace velmora {

class AppFocus : public QObject {
public:
    explicit AppFocus(int settleMs = 150, int handOverMs = 3000, int moveMs = 10000);

    // The application became active (true) or inactive (false).
    void changed(bool active);
    // One of our own windows was shown / hidden / was given the keyboard.
    void windowShown() { handOver(); }
    void windowHidden() { handOver(); }
    void windowActivated();
    // A button went down on the frame of one of our windows / a button came up.
    void framePressed();
    void buttonReleased() { framePressed_ = QDeadlineTimer(); }
    // The main window was minimised (true) or came back (false).
    void mainMinimised(bool minimised);

    std::function<void()> onLost;
    std::function<void()> onGained;

private:
    void handOver();
    void lose();
    void gain();
    bool handingOver() const { return !handingOver_.hasExpired(); }
    // The longest a loss heard now may last and still be no loss.
    int lossWait() const;

    int settleMs_;
    int handOverMs_;
    int moveMs_;
    QTimer settle_;
    QDeadlineTimer handingOver_;  // until when a window of ours is changing hands; expired when none is
    // Until when a loss is the compositor's taking the keyboard for a press on a frame, still held;
    // expired when there is none.
    QDeadlineTimer framePressed_;
    QElapsedTimer away_;  // since the last loss
    bool active_ = false;      // the application has the keyboard, as last told
    bool minimised_ = false;
    enum class Told { Nothing, Lost, Gained } told_ = Told::Nothing;
};

}  // namespace velmora
