/*
 * Assembles the main window from its element groups and then publishes its state by name. The base
 * classes create the elements, the constructor body sets the window's own look and the first
 * copied pictures, and the sound objects and window-level variables are registered last. Nothing
 * is shown or started here.
 */
#include "shell/form1.h"

namespace velmora {

// Base classes are built in the order of the class declaration, so Form is ready before any group
// adds elements to it, and Form1Panels before the groups that receive it as their second argument.
// The OLE members follow the bases, and the body runs after both, so it may use everything.
Form1::Form1(Scheduler& scheduler, MusicPlayer& music)
    : Form(scheduler, "Form1"), Form1Panels(static_cast<Form&>(*this)), Form1Timers(static_cast<Form&>(*this)),
      Form1Menus(static_cast<Form&>(*this)), Form1Cockpit(*this, *this), Form1Playfield(*this, *this),
      Form1Title(*this, *this), Form1Machines(*this, *this),
      Form1Scoreboard(*this, *this), Form1Intro(*this, *this),
      OLE1(music, "OLE1"), OLE2(music, "OLE2"), OLE3(music, "OLE3"), OLE4(music, "OLE4"), OLE5(music, "OLE5"),
      OLE6(music, "OLE6") {
    setCaption("VELMORA");
    setCentred(true);
    setIcon(Image16[2].Picture());
    setBackColor(0x000000);
    setMousePointer(Pointer::Custom);
    Picture8.showPictureOf(Image28);
    Image12.showPictureOf(Option1[0]);  // machine 0 is the ship at start

    // The getters capture the object's address, which stays valid because the sound objects are
    // members of this form. Only getters are supplied, and each call reads the current state.
    for (SoundObject* o : soundObjects())
        object(o->name(), {{"isRunning", {ValueType::Boolean, [o] { return Value::ofBool(o->isRunning()); }, {}}},
                           {"sourcePath", {ValueType::Text, [o] { return Value::ofText(o->sourcePath()); }, {}}}});

    // Each name is spelled exactly like its field, so a renamed field needs both changed.
    // startTime is the one window-level variable that is not registered.
    variable("logHeld", logHeld);
    variable("paused", paused);
    variable("fuelResetPending", fuelResetPending);
    variable("soundSwitch", soundSwitch);
    variable("menuMode", menuMode);
    variable("menuCursor", menuCursor);
    variable("blinkPhase", blinkPhase);
    variable("respawnPhase", respawnPhase);
    variable("typeAHitPending", typeAHitPending);
    variable("typeAHitIndex", typeAHitIndex);
    variable("typeBHitPending", typeBHitPending);
    variable("typeBHitIndex", typeBHitIndex);
    variable("pointsLeader", pointsLeader);
    variable("pointsTypeB", pointsTypeB);
    variable("pointsTypeA", pointsTypeA);
    variable("nextLevelScore", nextLevelScore);
    variable("fuelItemArmed", fuelItemArmed);
    variable("powerItemArmed", powerItemArmed);
    variable("formationPhase", formationPhase);
    variable("cornerHits", cornerHits);
    variable("reserve10Count", reserve10Count);
    variable("reserve20Count", reserve20Count);
    variable("elapsedClockOn", elapsedClockOn);
    variable("elapsedMinutes", elapsedMinutes);
    variable("elapsedSeconds", elapsedSeconds);
    variable("fuelFillStep", fuelFillStep);
    variable("threatIncrement", threatIncrement);
    variable("attackFlashStep", attackFlashStep);
    variable("lockTop", lockTop);
    variable("lockLeft", lockLeft);
    variable("bankSweepStep", bankSweepStep);
    variable("bankLampColorText", bankLampColorText);
    variable("focusButtonLit", focusButtonLit);
    variable("titleRed", titleRed);
    variable("titleGreen", titleGreen);
    variable("titleBlue", titleBlue);
    variable("titleFadeStep", titleFadeStep);
    variable("underlineStep", underlineStep);
    variable("underlineRunning", underlineRunning);
    variable("menuPulseStep", menuPulseStep);
    variable("menuPulseRed", menuPulseRed);
    variable("menuPulseGreen", menuPulseGreen);
    variable("menuPulseBlue", menuPulseBlue);
    variable("introTick", introTick);
    variable("loadTick", loadTick);
    variable("introSkip1Armed", introSkip1Armed);
    variable("introSkip2Armed", introSkip2Armed);
    variable("loadBarShade", loadBarShade);
}

}  // namespace velmora
