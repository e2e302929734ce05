// The music through a sound server that is not there when the player starts
// (run by pulse_late.sh, which starts its private server, or lets a stopped
// one go on, once the test plays a tune in silence): the music plays in silence until then, and
// is heard soon after the server is there.
#include "backends/qt/sound/fluid_music.h"
#include "windows/sound_object.h"

#include "monitor_recorder.h"
#include "script_steps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using namespace velmora::test;

TEST(ServerLate, TheMusicIsHeardSoonAfterTheServerIsThere) {
    if (!std::getenv("VELMORA_SERVER_COMES_LATE")) GTEST_SKIP() << "needs pulse_late.sh";
    FluidMusic music;
    ASSERT_EQ(music.outputName(), "silent");
    SoundObject theme(music, "OLE1");
    theme.linkFile(pathInFolder(VELMORA_MUSIC_DIR, "MIDI03.MID"));
    theme.play();
    test::tellScript("playing");

    // The server is there once a client of its own records from it (a stalled one answers it then).
    std::unique_ptr<MonitorRecorder> recorder;
    const Steady::time_point until = Steady::now() + 60s;
    while (!(recorder = std::make_unique<MonitorRecorder>())->ok() && Steady::now() < until)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(recorder->ok()) << "the server did not come";
    const Steady::time_point there = Steady::now();
    std::this_thread::sleep_for(7s);
    const Steady::time_point close = Steady::now();
    EXPECT_TRUE(theme.isRunning());
    EXPECT_EQ(music.outputName(), "pulseaudio");
    theme.close();

    auto frames = recorder->frames();
    auto onset = firstLouder(frames, there, 1e-3f);
    ASSERT_NE(onset, frames.end()) << "no music after the server came";
    const double latency = ms(onset->at - there);
    Dropouts d = dropoutsBetween(frames, onset->at, close - 50ms);
    std::printf("the music heard %.1f ms after the server was there, %d dropouts after (longest %.1f ms)\n", latency,
                d.count, d.longestMs);
    // About 1 to 2 s on a quiet machine (printed above); the bound only tells heard from never heard,
    // and holds on a busy one.
    EXPECT_LT(latency, 5000);
    EXPECT_EQ(d.count, 0);
}

}  // namespace
}  // namespace velmora
