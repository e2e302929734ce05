#pragma once
// Whether another application has the keyboard. Some window systems (Wayland)
// report the application inactive for a moment while the focus only moves
// between two of its own windows (the main window and the decoy, a dialog, a
// box): a loss counts once it has lasted, and a return within that time was
// no loss at all.
#include <QObject>
#include <QTimer>

#include <functional>

namespace velmora {

class AppFocus : public QObject {
public:
    explicit AppFocus(int settleMs = 150);

    // The application became active (true) or inactive (false).
    void changed(bool active);

    std::function<void()> onLost;
    std::function<void()> onGained;

private:
    QTimer settle_;
};

}  // namespace velmora
