// The music through a sound server that stops answering while a tune plays
// (run by pulse_stall.sh, which stops its private server once the tune plays
// and lets it go on only after the test, or a minute later): the player's end
// does not wait on it.
#include "backends/qt/sound/fluid_music.h"
#include "windows/sound_object.h"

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

TEST(ServerStall, TheEndDoesNotWaitOnAStalledServer) {
    if (!std::getenv("VELMORA_STALLS_SERVER")) GTEST_SKIP() << "needs pulse_stall.sh";
    auto music = std::make_unique<FluidMusic>();
    ASSERT_EQ(music->outputName(), "pulseaudio");
    {
        SoundObject theme(*music, "OLE1");
        theme.linkFile(pathInFolder(VELMORA_MUSIC_DIR, "MIDI03.MID"));
        ASSERT_TRUE(music->waitUntilLoaded());
        theme.play();
        std::this_thread::sleep_for(1s);
        test::tellScript("playing");
        ASSERT_TRUE(test::scriptDid("stopped", 120s));
        std::this_thread::sleep_for(2s);  // the output runs into the stalled server
    }
    const auto asked = std::chrono::steady_clock::now();
    // Milliseconds on a quiet machine (printed below); the bound only tells an end that waits on the
    // server, which stays stopped for a minute, from one that does not, and holds on a busy machine.
    EXPECT_TRUE(music->finishWithin(5s)) << "the output waits on the stalled server";
    music.reset();
    const auto took = std::chrono::steady_clock::now() - asked;
    std::printf("the player ended %.1f ms after it was asked to\n", std::chrono::duration<double, std::milli>(took).count());
    EXPECT_LT(took, 5s);
}

}  // namespace
}  // namespace velmora
