#pragma once
// The main window: every element, timer, menu entry, sound object and
// window-level variable of the game, declared once with its starting state.
#include "platform/datetime.h"
#include "platform/form.h"
#include "shell/form1_cockpit.h"
#include "shell/form1_intro.h"
#include "shell/form1_machines.h"
#include "shell/form1_menus.h"
#include "shell/form1_panels.h"
#include "shell/form1_playfield.h"
#include "shell/form1_scoreboard.h"
#include "shell/form1_timers.h"
#include "shell/form1_title.h"
#include "sound/sound_object.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// The element groups are built in this order, which is also their stacking
// order where they share a panel.
class Form1 : public Form,
              public Form1Panels,
              public Form1Timers,
              public Form1Menus,
              public Form1Cockpit,
              public Form1Playfield,
              public Form1Title,
              public Form1Machines,
              public Form1Scoreboard,
              public Form1Intro {
public:
    Form1(Scheduler& scheduler, MusicPlayer& music);

    SoundObject OLE1, OLE2, OLE3, OLE4, OLE5, OLE6;
    std::array<SoundObject*, 6> soundObjects() { return {&OLE1, &OLE2, &OLE3, &OLE4, &OLE5, &OLE6}; }

    // Window-level variables (flags hold -1 and 0).
    DateTime startTime;
    std::int16_t logHeld = 0;
    std::int16_t paused = 0;
    std::int16_t fuelResetPending = 0;
    std::int16_t soundSwitch = 0;

    // Game state.
    std::int16_t menuMode = 0;
    std::int16_t menuCursor = 0;
    std::int16_t blinkPhase = 0;
    std::int16_t respawnPhase = 0;
    std::int16_t typeAHitPending = 0;
    std::int16_t typeAHitIndex = 0;
    std::int16_t typeBHitPending = 0;
    std::int16_t typeBHitIndex = 0;
    std::int16_t pointsLeader = 0;
    std::int16_t pointsTypeB = 0;
    std::int16_t pointsTypeA = 0;
    std::int32_t nextLevelScore = 0;
    std::int16_t fuelItemArmed = 0;
    std::int16_t powerItemArmed = 0;
    std::int16_t formationPhase = 0;
    std::uint8_t cornerHits = 0;
    std::int16_t reserve10Count = 0;
    std::int16_t reserve20Count = 0;
    std::uint8_t elapsedClockOn = 0;  // 0 off, 255 on
    std::int16_t elapsedMinutes = 0;
    std::int16_t elapsedSeconds = 0;
    std::int16_t fuelFillStep = 0;
    float threatIncrement = 0;
    std::int16_t attackFlashStep = 0;
    std::int16_t lockTop = 0;
    std::int16_t lockLeft = 0;
    std::int16_t bankSweepStep = 0;
    std::string bankLampColorText;
    std::int16_t focusButtonLit = 0;

    // Title animations.
    std::int16_t titleRed = 0;
    std::int16_t titleGreen = 0;
    std::int16_t titleBlue = 0;
    std::int16_t titleFadeStep = 0;
    std::int16_t underlineStep = 0;
    std::int16_t underlineRunning = 0;
    std::int16_t menuPulseStep = 0;
    std::int16_t menuPulseRed = 0;
    std::int16_t menuPulseGreen = 0;
    std::int16_t menuPulseBlue = 0;

    // Intro and loading.
    std::int16_t introTick = 0;
    std::int16_t loadTick = 0;
    std::int16_t introSkip1Armed = 0;
    std::int16_t introSkip2Armed = 0;
    std::int16_t loadBarShade = 0;
};

}  // namespace velmora
