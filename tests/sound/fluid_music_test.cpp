// The real music player on FluidSynth, rendering into the silent sink so the
// tests make no noise and behave the same with or without a sound device.
#include "backends/qt/sound/fluid_music.h"
#include "windows/sound_object.h"

#include "../support/midi_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The small General MIDI SoundFont keeps the tests quick.
const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct FluidMusicTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("velmora-sound-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir);
        test::writeFile(dir / "tune.mid", test::simpleTune(2.0));
        test::writeFile(dir / "long.mid", test::simpleTune(30.0));
        test::writeFile(dir / "corrupt.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0});
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) { return (dir / name).string(); }
};

TEST_F(FluidMusicTest, ATrackRunsForItsLengthThenEnds) {
    FluidMusic music(kSoundFont, FluidMusic::Output::Silent);
    SoundObject ole(music, "OLE1");
    ole.linkFile(path("tune.mid"));
    ASSERT_EQ(ole.sourcePath(), path("tune.mid"));
    EXPECT_FALSE(ole.isRunning());
    ASSERT_TRUE(music.waitUntilLoaded());
    const auto played = std::chrono::steady_clock::now();
    ole.play();
    EXPECT_TRUE(ole.isRunning());
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(ole.isRunning()) << "a two-second track still plays after 0.5 s";
    // It ends as its last note is heard: not before its length, and soon after it.
    while (ole.isRunning() && std::chrono::steady_clock::now() - played < 10s) std::this_thread::sleep_for(10ms);
    const auto ran = std::chrono::steady_clock::now() - played;
    EXPECT_FALSE(ole.isRunning()) << "still running after 10 s";
    EXPECT_GE(ran, 1900ms) << "ended before its length";
    EXPECT_LT(ran, 5s) << "ended long after its length";
    ole.play();  // a caller's repetition starts it again from the beginning
    EXPECT_TRUE(ole.isRunning());
}

TEST_F(FluidMusicTest, CloseStopsAtOnceAndIsHarmlessWhenNotRunning) {
    FluidMusic music(kSoundFont, FluidMusic::Output::Silent);
    SoundObject ole(music, "OLE3");
    ole.close();
    ole.linkFile(path("tune.mid"));
    ole.play();
    ole.close();
    EXPECT_FALSE(ole.isRunning());
    ole.close();
    EXPECT_FALSE(ole.isRunning());
}

TEST_F(FluidMusicTest, FilesThatCannotBeLinkedLeaveTheObjectUnlinked) {
    FluidMusic music(kSoundFont, FluidMusic::Output::Silent);
    for (const char* name : {"missing.mid", "corrupt.mid"}) {
        SoundObject ole(music, "OLE2");
        ole.linkFile(path(name));
        EXPECT_EQ(ole.sourcePath(), "") << name;
        ole.play();
        EXPECT_FALSE(ole.isRunning()) << name;
    }
}

TEST_F(FluidMusicTest, SixObjectsPlayTogetherOnOneSoundFont) {
    FluidMusic music(kSoundFont, FluidMusic::Output::Silent);
    std::vector<std::unique_ptr<SoundObject>> objects;
    for (int i = 1; i <= 6; ++i) {
        objects.push_back(std::make_unique<SoundObject>(music, "OLE" + std::to_string(i)));
        objects.back()->linkFile(path("long.mid"));
    }
    for (auto& o : objects) o->play();
    for (auto& o : objects) EXPECT_TRUE(o->isRunning());
    std::this_thread::sleep_for(100ms);
    objects.clear();  // destroying playing objects must not disturb the render thread
}

TEST_F(FluidMusicTest, AMissingSoundFontLeavesEveryObjectSilentButSafe) {
    FluidMusic music("/nonexistent/none.sf2", FluidMusic::Output::Silent);
    SoundObject ole(music, "OLE1");
    ole.linkFile(path("tune.mid"));
    EXPECT_EQ(ole.sourcePath(), "");
    ole.play();
    EXPECT_FALSE(ole.isRunning());
}

}  // namespace
}  // namespace velmora
