// With no sound server, ALSA's default device as the user configured it,
// card or not: here a file sink, read back; and where nothing opens, the
// silence told once on the standard error. Each case has a home of its own
// with the user's ~/.asoundrc over the system's configuration, and no server
// to find.
#include "backends/qt/sound/audio_sink.h"
#include "backends/qt/sound/fluid_music.h"
#include "windows/sound_object.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct AlsaDefault : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("velmora-alsa-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // The user's default device, and no sound server running for this user.
    void configure(const std::string& defaultDevice) {
        std::ofstream(dir / ".asoundrc") << "pcm.!default " << defaultDevice << "\n";
        ::setenv("HOME", dir.c_str(), 1);
        ::unsetenv("PULSE_SERVER");
        ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    // The loudest sample the file holds.
    float loudestIn(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<float> samples(AudioSink::kSampleRate);
        float loudest = 0;
        while (in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(float))) ||
               in.gcount() > 0) {
            for (std::size_t i = 0; i < std::size_t(in.gcount()) / sizeof(float); ++i)
                loudest = std::max(loudest, std::abs(samples[i]));
        }
        return loudest;
    }
};

TEST_F(AlsaDefault, AFileSinkMadeTheDefaultHearsTheMusic) {
    const fs::path heard = dir / "heard.raw";
    configure("{ type file slave.pcm \"null\" file \"" + heard.string() + "\" format raw }");
    FluidMusic music(kSoundFont);
    SoundObject theme(music, "OLE3");
    theme.linkFile(std::string(VELMORA_MUSIC_DIR) + "/MIDI03.MID");
    ASSERT_TRUE(music.waitUntilLoaded());
    ASSERT_EQ(music.outputName(), "alsa");
    theme.play();
    // The theme is loud within its first seconds.
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (loudestIn(heard) < 0.05f && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(200ms);
    EXPECT_GE(loudestIn(heard), 0.05f) << "the file sink heard nothing of the theme";
    theme.close();
}

TEST_F(AlsaDefault, NoOutputAtAllIsToldOnceAndPlaysOnInSilence) {
    configure("{ type hw card 99 }");
    ::testing::internal::CaptureStderr();
    auto first = openDeviceSink([] {});
    auto again = openDeviceSink([] {});
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_STREQ(first->name(), "silent");
    EXPECT_STREQ(again->name(), "silent");
    EXPECT_EQ(told,
              "VELMORA: no sound output (no PulseAudio server running, ALSA's default device did not open); "
              "the game plays on in silence\n");
}

}  // namespace
}  // namespace velmora
