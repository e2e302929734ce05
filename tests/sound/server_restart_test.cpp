// The music through a sound server that is restarted while a tune plays
// (run by pulse_restart.sh, which stops its private server once the tune is
// heard and starts it again a second later): the music goes on in silence, then on
// the server again by itself.
#include "backends/qt/sound/fluid_music.h"
#include "windows/sound_object.h"

#include "script_steps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using namespace std::chrono_literals;

TEST(ServerRestart, TheMusicComesBackWhenTheServerDoes) {
    if (!std::getenv("VELMORA_RESTARTS_SERVER")) GTEST_SKIP() << "needs pulse_restart.sh";
    FluidMusic music;
    ASSERT_EQ(music.outputName(), "pulseaudio");
    SoundObject theme(music, "OLE1");
    theme.linkFile(pathInFolder(VELMORA_MUSIC_DIR, "MIDI03.MID"));
    ASSERT_TRUE(music.waitUntilLoaded());
    theme.play();
    test::tellScript("playing");
    std::vector<std::string> outputs{music.outputName()};
    // A few seconds on a quiet machine; the bound only tells back from never back, on a busy one too.
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (outputs.size() < 3 && std::chrono::steady_clock::now() < until) {
        if (!theme.isRunning()) theme.play();
        if (std::string now = music.outputName(); now != outputs.back()) outputs.push_back(now);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(outputs, (std::vector<std::string>{"pulseaudio", "silent", "pulseaudio"}));
    theme.close();
}

}  // namespace
}  // namespace velmora
