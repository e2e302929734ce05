#pragma once
// Keeps the desktop's screen saver away while the player plays with a game
// controller, which the desktop does not count as input: the session's
// org.freedesktop.ScreenSaver service is asked to inhibit it, and to let it be
// again. Without a session bus or such a service nothing is asked. Every call
// is sent without waiting for its answer; the bus is reached only once the
// inhibition is first wanted, never at the program's start. The service itself
// drops an inhibition whose program left the bus, also one whose answer had
// not come when the program ended.
#include <QObject>

#include <cstdint>

namespace velmora {

class ScreenSaverInhibit : public QObject {
public:
    ScreenSaverInhibit() = default;
    ~ScreenSaverInhibit() override;

    // Whether the screen saver should be kept away now; told again whenever it may have changed.
    void setWanted(bool wanted);

private:
    void inhibit();
    void release();

    bool wanted_ = false;
    bool asking_ = false;         // an Inhibit call waits for its cookie
    std::uint32_t cookie_ = 0;    // the service's for our inhibition; 0 while there is none
};

}  // namespace velmora
