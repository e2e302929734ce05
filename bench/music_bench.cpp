// What the music costs: the start of each of the six tunes rendered ahead, then the game's theme
// played through the desktop's output for a while, optionally with busy
// programs on every core, and the time after it, when nothing plays. Prints
// figures; run it next to a sound server (bench/music.sh does).
//   music_bench FOLDER_OF_TUNES SECONDS [BUSY_PROGRAMS]
#include "backends/qt/sound/fluid_music.h"
#include "windows/sound_object.h"

#include "../tests/support/busy_programs.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace velmora;
using Steady = std::chrono::steady_clock;

namespace {
struct Usage {
    double cpu = 0;       // seconds of every thread
    double switches = 0;  // times a thread was switched to
    Steady::time_point at = Steady::now();
};

Usage usage() {
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    Usage u;
    u.cpu = double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    u.switches = double(r.ru_nvcsw + r.ru_nivcsw);
    return u;
}

void print(const char* phase, const Usage& a, const Usage& b) {
    const double seconds = std::chrono::duration<double>(b.at - a.at).count();
    std::printf("%-28s %6.2f %% of a core, %6.1f wake-ups a second\n", phase, 100 * (b.cpu - a.cpu) / seconds,
                (b.switches - a.switches) / seconds);
}

long peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER_OF_TUNES SECONDS [BUSY_PROGRAMS]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int seconds = std::atoi(argv[2]);
    const int busy = argc > 3 ? std::atoi(argv[3]) : 0;

    const Usage start = usage();
    FluidMusic music;
    std::printf("output: %s\n", music.outputName().c_str());
    std::vector<std::unique_ptr<SoundObject>> objects;
    for (int n : {3, 1, 2, 4, 5, 6}) {
        objects.push_back(std::make_unique<SoundObject>(music, "OLE"));
        objects.back()->linkFile(pathInFolder(folder, "MIDI0" + std::to_string(n) + ".MID"));
    }
    if (!music.waitUntilLoaded()) {
        std::fprintf(stderr, "the SoundFont could not be read\n");
        return 1;
    }
    const Usage rendered = usage();
    std::printf("rendering the starts of the six tunes ahead: %.1f s, %.1f s of CPU\n",
                std::chrono::duration<double>(rendered.at - start.at).count(), rendered.cpu - start.cpu);

    SoundObject& theme = *objects.front();
    Usage playing, played;
    {
        test::BusyPrograms busyPrograms(busy);
        theme.play();
        std::this_thread::sleep_for(std::chrono::seconds(1));  // its start and the first fill
        playing = usage();
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        played = usage();
        theme.close();
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the output closes after a second of nothing
    std::printf("quiet now\n");
    std::fflush(stdout);
    const Usage quiet = usage();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const Usage stayedQuiet = usage();

    std::printf("busy programs beside it: %d\n", busy);
    print("the theme playing:", playing, played);
    print("nothing playing:", quiet, stayedQuiet);
    std::printf("peak resident memory: %ld MB\n", peakMegabytes());
    return 0;
}
