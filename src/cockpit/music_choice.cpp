#include "cockpit/music_choice.h"

#include "context/app.h"
#include "windows/form1.h"
#include "windows/form1/others.h"
#include "windows/form1/strip.h"
#include "windows/level_table.h"

namespace velmora {

namespace {

void stop(SoundObject& o) {
    if (o.isRunning()) o.close();
}

// A track that has ended starts again, so the music never falls silent in a game;
// the player must not keep the keyboard.
void keepPlaying(Form1& f, SoundObject& o) {
    if (o.isRunning()) return;
    o.play();
    f.takeFocus();
}

// At most one of the game's three tracks plays, and none while the sound is off.
void playOnly(Form1& f, SoundObject& track) {
    bool soundOn = f.others.Image41[2].shows(f.others.Image41[1]);
    for (SoundObject* o : {&f.OLE1, &f.OLE5, &f.OLE6})
        if (!soundOn || o != &track) stop(*o);
    if (soundOn) keepPlaying(f, track);
}

}  // namespace

// The track for high scores from the top of level 6 on.
void MusicByScore(App& app) {
    Form1& f = app.form1();
    playOnly(f, strictNumber(f.strip.Label12.Caption()) < levelTop(6) ? f.OLE1 : f.OLE6);
}

void MusicLowFuel(App& app) {
    Form1& f = app.form1();
    playOnly(f, f.OLE5);
}

}  // namespace velmora
