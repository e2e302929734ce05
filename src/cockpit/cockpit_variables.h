#pragma once
// Window-level variables of the cockpit that the main window does not declare.
// The wiring owns them for the window's lifetime and publishes them under
// their names, so that they read and write like the window's own.
#include <cstdint>

namespace velmora {

class Form;

struct CockpitVariables {
    std::int16_t elapsedMinutes = 0;
    std::int16_t elapsedSeconds = 0;
    std::int16_t lockTop = 0;
    std::int16_t lockLeft = 0;
    std::int16_t bankSweepStep = 0;

    void publish(Form& form);
};

}  // namespace velmora
