#include "shell/form1.h"

namespace velmora {

Form1::Form1(Scheduler& scheduler, MusicPlayer& music)
    : Form(scheduler, "Form1"), Form1Panels(static_cast<Form&>(*this)), Form1Timers(static_cast<Form&>(*this)),
      Form1Menus(static_cast<Form&>(*this)),
      OLE1(music, "OLE1"), OLE2(music, "OLE2"), OLE3(music, "OLE3"), OLE4(music, "OLE4"), OLE5(music, "OLE5"),
      OLE6(music, "OLE6") {
    setCaption("VELMORA");
    setBackColor(0x000000);
    setMousePointer(Pointer::Custom);

    for (SoundObject* o : soundObjects())
        object(o->name(), {{"isRunning", {ValueType::Boolean, [o] { return Value::ofBool(o->isRunning()); }, {}}},
                           {"sourcePath", {ValueType::Text, [o] { return Value::ofText(o->sourcePath()); }, {}}}});

    variable("logHeld", logHeld);
    variable("menuMode", menuMode);
    variable("menuCursor", menuCursor);
    variable("paused", paused);
    variable("fuelResetPending", fuelResetPending);
    variable("elapsedClockOn", elapsedClockOn);
    variable("soundSwitch", soundSwitch);
    variable("underlineRunning", underlineRunning);
    variable("introTick", introTick);
    variable("loadTick", loadTick);
}

}  // namespace velmora
