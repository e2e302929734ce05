// The music through a sound server that stops answering while a tune plays
// (run by pulse_stall.sh, which stops its private server three seconds in and
// lets it go on four seconds later): the player's end does not wait on it.
#include "backends/qt/fluid_music.h"
#include "windows/sound_object.h"

#include <gtest/gtest.h>

#include <chrono>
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
        std::this_thread::sleep_for(5s);  // the server stopped two seconds ago
    }
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_TRUE(music->finishWithin(500ms)) << "the output waits on the stalled server";
    music.reset();
    const auto took = std::chrono::steady_clock::now() - asked;
    EXPECT_LT(took, 500ms) << std::chrono::duration<double>(took).count() << " s";
}

}  // namespace
}  // namespace velmora
