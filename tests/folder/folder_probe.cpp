// Started from a copy in a folder of its own: prints the program's folder as
// the real program sees it (hexadecimal bytes), the drive that holds it and
// which of the six tunes the real music player links from there.
#include "backends/qt/services/qt_services.h"
#include "backends/qt/sound/fluid_music.h"
#include "windows/sound_object.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    velmora::QtSystem system;
    const std::string folder = system.programFolder();
    std::printf("folder ");
    for (unsigned char c : folder) std::printf("%02x", c);
    std::printf("\ndrive %d %s\n", system.drive().type, system.drive().total > 0 ? "measured" : "unknown");
    // The small General MIDI SoundFont keeps the probe quick.
    velmora::FluidMusic music("/usr/share/sounds/sf2/TimGM6mb.sf2", velmora::FluidMusic::Output::Silent);
    for (const char* n : {"01", "02", "03", "04", "05", "06"}) {
        const std::string file = std::string("MIDI") + n + ".MID";
        bool linked = music.createTrack()->link(velmora::pathInFolder(folder, file));
        std::printf("%s %s\n", file.c_str(), linked ? "linked" : "failed");
    }
}
