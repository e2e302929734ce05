/*
 * Holds the state of the main window in one object: references to the element groups, six sound
 * objects and the window's variables. The group structs live in Groups behind a pointer, so this
 * header needs nothing but their names. Nearly all variables are references to storage that
 * newVariable hands out under the member's own name, with a starting value. Other code reads and
 * writes them like plain fields.
 */
#pragma once
// The main window: its sound objects and window-level variables, and its
// elements in groups. A file that touches a group includes that group's
// header from shell/form1/, so its includes say what it may touch, and a
// change to one group recompiles only the files that use it.
#include "platform/datetime.h"
#include "platform/form.h"
#include "windows/sound_object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

// Where the game puts an element out of sight by moving it, as far right or
// as far down as this, beyond every edge of the window.
inline constexpr double kParked = 10000;

// A declared name is enough for the references below; using a member of a group needs its full
// definition.
struct Form1Panels;
struct Form1Frame;
struct Form1Timers;
struct Form1Menus;
struct Form1Radar;
struct Form1Fuel;
struct Form1Bank;
struct Form1MasterLamp;
struct Form1MachineReadout;
struct Form1Level;
struct Form1StatusLamps;
struct Form1Others;
struct Form1Cockpit;
struct Form1Ship;
struct Form1Sprites;
struct Form1Strip;
struct Form1Slots;
struct Form1Title;
struct Form1Machines;
struct Form1Scoreboard;
struct Form1Intro;

// Its reference members are bound once, at construction, and can't be made to refer to another
// group or variable later.
class Form1 : public Form {
public:
    Form1(Scheduler& scheduler, MusicPlayer& music);
    ~Form1() override;

private:
    struct Groups;
    // Must stay ahead of the references below, which are initialised through it; members are
    // initialised in the order of their declaration.
    std::unique_ptr<Groups> groups_;

public:
    // Built in this order, which is also their stacking order where they share a panel.
    Form1Panels& panels;
    // These references own nothing. The real building order is the member order of Groups in
    // form1.cpp, so moving a line here alone does not change what is built or stacked first.
    Form1Frame& frame;
    Form1Timers& timers;
    Form1Menus& menus;
    Form1Radar& radar;
    Form1Fuel& fuel;
    Form1Bank& bank;
    Form1MasterLamp& masterLamp;
    Form1MachineReadout& machineReadout;
    Form1Level& level;
    Form1StatusLamps& statusLamps;
    Form1Others& others;
    Form1Cockpit& cockpit;
    Form1Ship& ship;
    Form1Sprites& sprites;
    Form1Strip& strip;
    Form1Slots& playfieldSlots;
    Form1Title& title;
    Form1Machines& machines;
    Form1Scoreboard& scoreboard;
    Form1Intro& intro;

    SoundObject OLE1, OLE2, OLE3, OLE4, OLE5, OLE6;
    // The pointers lead into this Form1 and are good as long as it lives. Index 0 is OLE1 and
    // index 5 is OLE6.
    std::array<SoundObject*, 6> soundObjects() { return {&OLE1, &OLE2, &OLE3, &OLE4, &OLE5, &OLE6}; }

    // Window-level variables (flags hold -1 and 0).
    DateTime startTime;
    // A write through the reference changes the storage behind newVariable. The initialisers from
    // here on run after the groups are built, in the order written, so a new variable belongs
    // where that order suits it. The name passed is the same as the member's.
    std::int16_t& logHeld = newVariable<std::int16_t>("logHeld", 0);
    std::int16_t& paused = newVariable<std::int16_t>("paused", 0);
    std::int16_t& fuelResetPending = newVariable<std::int16_t>("fuelResetPending", 0);
    std::int16_t& soundSwitch = newVariable<std::int16_t>("soundSwitch", 0);

    // Game state.
    std::int16_t& menuMode = newVariable<std::int16_t>("menuMode", 0);
    std::int16_t& menuCursor = newVariable<std::int16_t>("menuCursor", 0);
    std::int16_t& blinkPhase = newVariable<std::int16_t>("blinkPhase", 0);
    std::int16_t& respawnPhase = newVariable<std::int16_t>("respawnPhase", 0);
    std::int16_t& typeAHitPending = newVariable<std::int16_t>("typeAHitPending", 0);
    // Starts at 0, which can also be a real index, so the value alone does not tell whether one
    // was set.
    std::int16_t& typeAHitIndex = newVariable<std::int16_t>("typeAHitIndex", 0);
    std::int16_t& typeBHitPending = newVariable<std::int16_t>("typeBHitPending", 0);
    std::int16_t& typeBHitIndex = newVariable<std::int16_t>("typeBHitIndex", 0);
    std::int16_t& pointsLeader = newVariable<std::int16_t>("pointsLeader", 0);
    std::int16_t& pointsTypeB = newVariable<std::int16_t>("pointsTypeB", 0);
    std::int16_t& pointsTypeA = newVariable<std::int16_t>("pointsTypeA", 0);
    // Needs 32 bits: 16 would end at 32767, while the "Next: 000000" caption of the level panel
    // has room for six digits.
    std::int32_t& nextLevelScore = newVariable<std::int32_t>("nextLevelScore", 0);
    std::int16_t& fuelItemArmed = newVariable<std::int16_t>("fuelItemArmed", 0);
    std::int16_t& powerItemArmed = newVariable<std::int16_t>("powerItemArmed", 0);
    std::int16_t& formationPhase = newVariable<std::int16_t>("formationPhase", 0);
    // One unsigned byte: it can't go negative, and one more than 255 is 0 again.
    std::uint8_t& cornerHits = newVariable<std::uint8_t>("cornerHits", 0);
    std::int16_t& reserve10Count = newVariable<std::int16_t>("reserve10Count", 0);
    std::int16_t& reserve20Count = newVariable<std::int16_t>("reserve20Count", 0);
    // An unsigned byte can't hold the -1 of the other flags; 255 has the same eight bits.
    std::uint8_t& elapsedClockOn = newVariable<std::uint8_t>("elapsedClockOn", 0);  // 0 off, 255 on
    std::int16_t& elapsedMinutes = newVariable<std::int16_t>("elapsedMinutes", 0);
    std::int16_t& elapsedSeconds = newVariable<std::int16_t>("elapsedSeconds", 0);
    std::int16_t& fuelFillStep = newVariable<std::int16_t>("fuelFillStep", 0);
    float& threatIncrement = newVariable<float>("threatIncrement", 0);
    std::int16_t& attackFlashStep = newVariable<std::int16_t>("attackFlashStep", 0);
    // Whole numbers up to 32767, whereas elements are placed with doubles, so a fraction is lost
    // when a position is stored here.
    std::int16_t& lockTop = newVariable<std::int16_t>("lockTop", 0);
    std::int16_t& lockLeft = newVariable<std::int16_t>("lockLeft", 0);
    std::int16_t& bankSweepStep = newVariable<std::int16_t>("bankSweepStep", 0);
    std::string& bankLampColorText = newVariable<std::string>("bankLampColorText", {});
    std::int16_t& focusButtonLit = newVariable<std::int16_t>("focusButtonLit", 0);

    // Title animations.
    std::int16_t& titleRed = newVariable<std::int16_t>("titleRed", 0);
    // Signed 16 bits leave room below 0 and above 255, so a colour step that overshoots is kept as
    // it is and does not wrap round.
    std::int16_t& titleGreen = newVariable<std::int16_t>("titleGreen", 0);
    std::int16_t& titleBlue = newVariable<std::int16_t>("titleBlue", 0);
    std::int16_t& titleFadeStep = newVariable<std::int16_t>("titleFadeStep", 0);
    std::int16_t& underlineStep = newVariable<std::int16_t>("underlineStep", 0);
    std::int16_t& underlineRunning = newVariable<std::int16_t>("underlineRunning", 0);
    std::int16_t& menuPulseStep = newVariable<std::int16_t>("menuPulseStep", 0);
    std::int16_t& menuPulseRed = newVariable<std::int16_t>("menuPulseRed", 0);
    std::int16_t& menuPulseGreen = newVariable<std::int16_t>("menuPulseGreen", 0);
    std::int16_t& menuPulseBlue = newVariable<std::int16_t>("menuPulseBlue", 0);

    // Intro and loading.
    std::int16_t& introTick = newVariable<std::int16_t>("introTick", 0);
    std::int16_t& loadTick = newVariable<std::int16_t>("loadTick", 0);
    std::int16_t& introSkip1Armed = newVariable<std::int16_t>("introSkip1Armed", 0);
    std::int16_t& introSkip2Armed = newVariable<std::int16_t>("introSkip2Armed", 0);
    std::int16_t& loadBarShade = newVariable<std::int16_t>("loadBarShade", 0);
};

}  // namespace velmora
