#pragma once
// The first text and the first style icon make Qt read the font configuration
// and load its image format plugins, on the window thread and right before
// the first box. Done on a thread of its own while the window thread builds
// the game, the box comes up sooner; whatever is not ready yet the window
// thread waits for, as it would have done the work itself.
#include <thread>

namespace velmora {

class WarmUp {
public:
    WarmUp();  // after the application object
    ~WarmUp();
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;

private:
    std::thread thread_;
};

}  // namespace velmora
