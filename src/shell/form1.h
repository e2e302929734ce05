#pragma once
// The main window: every element, timer, menu entry, sound object and
// window-level variable of the game, declared once with its starting state.
#include "platform/datetime.h"
#include "platform/form.h"
#include "shell/form1_menus.h"
#include "shell/form1_panels.h"
#include "shell/form1_timers.h"
#include "sound/sound_object.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

class Form1 : public Form, public Form1Panels, public Form1Timers, public Form1Menus {
public:
    Form1(Scheduler& scheduler, MusicPlayer& music);

    SoundObject OLE1, OLE2, OLE3, OLE4, OLE5, OLE6;
    std::array<SoundObject*, 6> soundObjects() { return {&OLE1, &OLE2, &OLE3, &OLE4, &OLE5, &OLE6}; }

    // Window-level variables (flags hold -1 and 0).
    DateTime startTime;
    std::int16_t logHeld = 0;
    std::int16_t menuMode = 0;
    std::int16_t menuCursor = 0;
    std::int16_t paused = 0;
    std::int16_t fuelResetPending = 0;
    std::int16_t elapsedClockOn = 0;
    std::int16_t soundSwitch = 0;
    std::int16_t underlineRunning = 0;
    std::int16_t introTick = 0;
    std::int16_t loadTick = 0;
};

}  // namespace velmora
