/*
 * Creates the main window: its element groups, its sound objects and its starting look. Groups
 * owns the group structs and builds them in member order, passing earlier panels and groups to the
 * later builds; the public members of Form1 are bound to them afterwards. The constructor body
 * runs when all of that exists, so it can link a picture of one group to an element of another.
 */
#include "windows/form1.h"

#include "windows/form1/bank.h"
#include "windows/form1/cockpit.h"
#include "windows/form1/frame.h"
#include "windows/form1/fuel.h"
#include "windows/form1/intro.h"
#include "windows/form1/level.h"
#include "windows/form1/machine_readout.h"
#include "windows/form1/machines.h"
#include "windows/form1/master_lamp.h"
#include "windows/form1/menus.h"
#include "windows/form1/others.h"
#include "windows/form1/panels.h"
#include "windows/form1/radar.h"
#include "windows/form1/scoreboard.h"
#include "windows/form1/ship.h"
#include "windows/form1/slots.h"
#include "windows/form1/sprites.h"
#include "windows/form1/status_lamps.h"
#include "windows/form1/strip.h"
#include "windows/form1/timers.h"
#include "windows/form1/title.h"

namespace velmora {

// The order of the members below decides the order of building, whatever the order of the
// initialiser list. A member moved ahead of something its build takes would be handed an unbuilt
// struct: cockpit needs radar, bank, masterLamp, level and statusLamps, and playfieldSlots needs
// ship, sprites and strip.
struct Form1::Groups {
    explicit Groups(Form& f)
        : panels(Form1Panels::build(f)),
          frame(Form1Frame::build(f)),
          timers(Form1Timers::build(f)),
          menus(Form1Menus::build(f)),
          radar(Form1Radar::build(f, panels.Picture2)),
          fuel(Form1Fuel::build(f, panels.Picture3)),
          bank(Form1Bank::build(f, panels.Picture4)),
          masterLamp(Form1MasterLamp::build(f, panels.Picture5)),
          machineReadout(Form1MachineReadout::build(f, panels.Picture6)),
          level(Form1Level::build(f, panels.Picture7)),
          statusLamps(Form1StatusLamps::build(f, panels.Picture8)),
          others(Form1Others::build(f, panels.Picture9)),
          cockpit(Form1Cockpit::build(f, panels.Picture1, radar, bank, masterLamp, level, statusLamps)),
          ship(Form1Ship::build(f, panels.Picture1)),
          sprites(Form1Sprites::build(f, panels.Picture1)),
          strip(Form1Strip::build(f, panels.Picture12)),
          playfieldSlots(Form1Slots::build(f, panels.Picture7, ship, sprites, strip)),
          title(Form1Title::build(f, panels.Picture1, panels.Picture12)),
          machines(Form1Machines::build(f, panels.Picture1)),
          scoreboard(Form1Scoreboard::build(f, panels.Picture1, panels.Picture12)),
          intro(Form1Intro::build(f, panels.Picture10)) {}

    // Stays first, since most of the other groups are built inside one of its pictures.
    Form1Panels panels;
    Form1Frame frame;
    Form1Timers timers;
    Form1Menus menus;
    Form1Radar radar;
    Form1Fuel fuel;
    Form1Bank bank;
    Form1MasterLamp masterLamp;
    Form1MachineReadout machineReadout;
    Form1Level level;
    Form1StatusLamps statusLamps;
    Form1Others others;
    Form1Cockpit cockpit;
    Form1Ship ship;
    Form1Sprites sprites;
    Form1Strip strip;
    Form1Slots playfieldSlots;
    Form1Title title;
    Form1Machines machines;
    Form1Scoreboard scoreboard;
    Form1Intro intro;
};

// The Form base is complete before Groups adds elements to it through *this, and groups_ is set
// before the references that are bound through it.
Form1::Form1(Scheduler& scheduler, MusicPlayer& music)
    : Form(scheduler, "Form1"),
      groups_(std::make_unique<Groups>(*this)),
      panels(groups_->panels),
      frame(groups_->frame),
      timers(groups_->timers),
      menus(groups_->menus),
      radar(groups_->radar),
      fuel(groups_->fuel),
      bank(groups_->bank),
      masterLamp(groups_->masterLamp),
      machineReadout(groups_->machineReadout),
      level(groups_->level),
      statusLamps(groups_->statusLamps),
      others(groups_->others),
      cockpit(groups_->cockpit),
      ship(groups_->ship),
      sprites(groups_->sprites),
      strip(groups_->strip),
      playfieldSlots(groups_->playfieldSlots),
      title(groups_->title),
      machines(groups_->machines),
      scoreboard(groups_->scoreboard),
      intro(groups_->intro),
      OLE1(music, "OLE1"),
      OLE2(music, "OLE2"),
      OLE3(music, "OLE3"),
      OLE4(music, "OLE4"),
      OLE5(music, "OLE5"),
      OLE6(music, "OLE6") {
    setCaption("VELMORA");
    setCentred(true);
    setIcon(frame.Image16[2].Picture());
    setBackColor(0x000000);
    setMousePointer(Pointer::Custom);
    // The cockpit group has loaded Image28 into a hidden slot by now.
    panels.Picture8.showPictureOf(cockpit.Image28);
    ship.Image12.showPictureOf(machines.Option1[0]);  // machine 0 is the ship at start

    // Publishes two properties under the name of each sound object. The lambdas hold the pointer
    // by value, so they outlast the loop and read the current state at each call.
    for (SoundObject* o : soundObjects())
        object(o->name(), {{"isRunning", {ValueType::Boolean, [o] { return Value::ofBool(o->isRunning()); }, {}}},
                           {"sourcePath", {ValueType::Text, [o] { return Value::ofText(o->sourcePath()); }, {}}}});
}

// Defined here because destroying the unique_ptr needs the complete Groups type.
Form1::~Form1() = default;

}  // namespace velmora
