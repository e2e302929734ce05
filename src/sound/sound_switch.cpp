/*
 * Switches the sound from the main window's button and from the two settings boxes, and fills the
 * settings window's information lines. The picture in Image41[2] is the state the handlers share:
 * each path that turns the sound on shows picture 1 there, and each that turns it off shows
 * picture 0 and closes the running tunes. Both boxes are given the same value on each of these
 * paths.
 */
#include "sound/sound_switch.h"

#include "context/app.h"
#include "dialogs/hide.h"
#include "log/event_log.h"
#include "platform/display_text.h"
#include "windows/form1.h"
#include "windows/form1/others.h"
#include "windows/form1/timers.h"
#include "windows/form2.h"

namespace velmora {

namespace {

// Sound is on while the sound button shows the sound-on picture; nothing else is asked.
bool soundOn(Form1& f) { return f.others.Image41[2].shows(f.others.Image41[1]); }

void closeRunningTunes(Form1& f) {
    for (SoundObject* o : f.soundObjects())
        if (o->isRunning()) o->close();
}

}  // namespace

void image41_Click(App& app, int index) {
    Form1& f = app.form1();
    switch (index) {
        case 2: {
            // A soundSwitch of -1 means on here: picture 0 goes up and the value becomes 0 below;
            // from any other value picture 1 goes up and it becomes -1. The picture must change
            // first, because soundOn compares pictures to choose the branch.
            f.others.Image41[2].showPictureOf(f.others.Image41[f.soundSwitch == -1 ? 0 : 1]);
            Form2& settings = app.form2();
            if (soundOn(f)) {
                settings.Check1.setValue(1);
                settings.Check2.setValue(1);
                LogLine(app, ">音響系統 OPEN");
            } else {
                closeRunningTunes(f);
                settings.Check1.setValue(0);
                settings.Check2.setValue(0);
                LogLine(app, ">音響系統 MUTE");
            }
            f.soundSwitch = f.soundSwitch == -1 ? 0 : -1;
            break;
        }
        case 6:
            f.takeFocus();
            f.focusButtonLit = 1;
            f.others.Image41[6].showPictureOf(f.others.Image41[4]);
            f.timers.Timer11.setEnabled(true);
            LogLine(app, ">ゲーム画面にフォーカスを与えました。");
            break;
        case 7: Hide2(app); break;
        default: break;
    }
}

namespace {

// The two boxes follow each other; each writes its own line.
void soundBox(App& app, Element& box, Element& other, const char* openLine, const char* muteLine) {
    Form1& f = app.form1();
    app.form2().Command2.setEnabled(true);
    if (box.Value() == 1) {
        other.setValue(1);
        LogLine(app, openLine);
        f.others.Image41[2].showPictureOf(f.others.Image41[1]);
    } else {
        other.setValue(0);
        LogLine(app, muteLine);
        f.others.Image41[2].showPictureOf(f.others.Image41[0]);
        closeRunningTunes(f);
    }
}

}  // namespace

void Check1_Click(App& app) {
    Form2& d = app.form2();
    soundBox(app, d.Check1, d.Check2, ">音響系統 OPEN", ">音響系統 MUTE");
}

void Check2_Click(App& app) {
    Form2& d = app.form2();
    soundBox(app, d.Check2, d.Check1, ">WAVEサウンド　OPEN", ">WAVEサウンド　MUTE");
}

void Command4_Click(App& app) {
    Form2& d = app.form2();
    Form1& f = app.form1();
    d.Command2.setEnabled(true);
    d.Frame5.setEnabled(true);
    d.Label11.setCaption("APP PATH : " + displayText(app.system().programFolder()));
    auto objects = f.soundObjects();
    auto lines = d.objectLines();
    // n counts from 0 but the line shows it from 1, so the first object reads #1. It indexes both
    // lists, so objectLines needs a label for each sound object that has a path; an object without
    // one leaves its label as it was.
    for (std::size_t n = 0; n < objects.size(); ++n)
        if (!objects[n]->sourcePath().empty())
            lines[n]->setCaption("#" + std::to_string(n + 1) + " : " + displayText(objects[n]->sourcePath()));
    d.Label6.setCaption(app.clock().general(app.clock().now()));
}

}  // namespace velmora
