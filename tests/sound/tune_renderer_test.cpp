// What rendering costs whatever the tune: a note that is never let go, or a
// tune of an hour, is rendered no further than it is heard, and held in no
// more than what two minutes of music take; the other tunes play on.
#include "backends/qt/sound/fluid_music.h"
#include "backends/qt/sound/tune_renderer.h"
#include "platform/midi_file.h"
#include "windows/sound_object.h"

#include "../support/midi_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kRate = AudioSink::kSampleRate;
const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// A valid file whose first note is never let go: a sustained string ensemble, and its last event half a second in.
std::vector<std::uint8_t> stuckNote() {
    const char* hex = "4d546864000000060000000100604d54726b0000001300c03000903c64609040640080400000ff2f00";
    std::vector<std::uint8_t> bytes;
    for (const char* p = hex; *p; p += 2) bytes.push_back(std::uint8_t(std::stoi(std::string(p, 2), nullptr, 16)));
    return bytes;
}

// A note every second for an hour.
std::vector<std::uint8_t> hourLong() {
    test::MidiWriter w;
    w.tempo(0, 500000);
    w.event(0, {0xC0, 0});
    for (int s = 0; s < 3600; ++s) w.note(0, std::uint8_t(60 + s % 12), 480);
    w.end(480);
    return w.bytes();
}

std::int64_t durationFrames(const std::vector<std::uint8_t>& midi) {
    return static_cast<std::int64_t>(readMidi(midi)->durationMs * kRate / 1000);
}

// Plays the rendition as the player does, `seconds` of it (or to its end): renders ahead of what was read,
// reads, lets go of what was read. The bytes it held after each tenth of a second.
std::vector<std::size_t> playFor(TuneRenderer& renderer, const std::shared_ptr<Rendition>& rendition, double seconds) {
    RenditionReader reader(rendition);
    std::vector<float> block(2 * kRate / 10);
    std::vector<std::size_t> held;
    for (std::int64_t at = 0; at < std::int64_t(seconds * kRate) && !(rendition->finished() &&
                                                                       at >= rendition->framesReady());
         at += kRate / 10) {
        const auto waitedSince = std::chrono::steady_clock::now();
        while (renderer.renderFor({{rendition.get(), at + 2 * kRate}}) &&
               std::chrono::steady_clock::now() - waitedSince < 30s)
            std::this_thread::sleep_for(1ms);
        reader.addTo(block.data(), at, kRate / 10, 1.0f, 0.0f);
        reader.forgetBefore(at);
        held.push_back(rendition->bytesHeld());
    }
    return held;
}

// The frames of a playing, decoded from the start.
std::vector<float> framesOf(TuneRenderer& renderer, const std::shared_ptr<Rendition>& rendition, double seconds) {
    const int count = int(seconds * kRate);
    while (renderer.renderFor({{rendition.get(), count}})) std::this_thread::sleep_for(1ms);
    std::vector<float> frames(2 * std::size_t(count));
    RenditionReader(rendition).addTo(frames.data(), 0, count, 1.0f, 0.0f);
    return frames;
}

// A playing begins with the start rendered ahead and goes on from its own rendering: the same, sample for
// sample, as a playing rendered whole as it plays, with nothing where the one meets the other.
TEST(TuneRenderer, APlayingThatBeginsWithItsStartSoundsAsOneRenderedAsItPlays) {
    const auto midi = test::simpleTune(8.0);
    TuneRenderer ahead(kSoundFont), asItPlays(kSoundFont);
    ahead.setHeard(true);
    auto tune = ahead.add(midi, durationFrames(midi));
    ASSERT_TRUE(ahead.waitUntilDone());
    auto begun = ahead.play(tune);
    ASSERT_GT(begun->framesReady(), kRate) << "the start is there before anything is rendered for the playing";
    auto whole = asItPlays.play(asItPlays.add(midi, durationFrames(midi)));
    ASSERT_EQ(whole->framesReady(), 0);
    asItPlays.setHeard(true);
    const auto heard = framesOf(ahead, begun, 6.0), wanted = framesOf(asItPlays, whole, 6.0);
    ASSERT_GT(*std::max_element(wanted.begin(), wanted.end()), 1e-3f);
    EXPECT_EQ(heard, wanted);
}

TEST(TuneRenderer, ANoteNeverLetGoEndsAFewSecondsAfterTheTunesLastEvent) {
    TuneRenderer renderer(kSoundFont);
    renderer.setHeard(true);
    const auto midi = stuckNote();
    auto tune = renderer.add(midi, durationFrames(midi));
    ASSERT_TRUE(renderer.waitUntilDone());
    auto playing = renderer.play(tune);
    ASSERT_TRUE(playing);
    playFor(renderer, playing, 60);
    ASSERT_TRUE(playing->finished()) << "still rendered after a minute";
    EXPECT_FALSE(playing->failed());
    EXPECT_GE(playing->framesReady(), playing->durationFrames());
    EXPECT_LE(playing->framesReady(), playing->durationFrames() + 6 * kRate) << "its ring is cut after 5 s";
    EXPECT_EQ(renderer.play(tune), playing) << "kept whole, it plays again without rendering";
}

TEST(TuneRenderer, ATuneOfAnHourHoldsNoMoreThanTwoMinutesOfMusicTake) {
    TuneRenderer renderer(kSoundFont);
    renderer.setHeard(true);
    const auto midi = hourLong();
    auto tune = renderer.add(midi, durationFrames(midi));
    ASSERT_TRUE(renderer.waitUntilDone());
    auto playing = renderer.play(tune);
    const auto held = playFor(renderer, playing, 150);
    ASSERT_EQ(held.size(), 1500u);
    const std::size_t twoMinutes = held[1199], most = *std::max_element(held.begin(), held.end());
    EXPECT_FALSE(playing->finished());
    EXPECT_LE(most, twoMinutes + twoMinutes / 20);
    EXPECT_LT(playing->bytesHeld(), twoMinutes / 10) << "past two minutes it is streamed";
    EXPECT_LT(playing->framesRendered(), 160 * kRate) << "rendered no further than a little ahead of the player";
    EXPECT_NE(renderer.play(tune), playing) << "a playing of it renders it anew";
}

// The stuck note as the sound object that nobody plays in the game, played: it ends for the game at its
// last event, falls silent once its ring is cut, and the other tunes play as before.
TEST(TuneRenderer, WithANoteNeverLetGoTheOtherTunesStillPlay) {
    const fs::path dir = fs::temp_directory_path() / ("velmora-stuck-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    test::writeFile((dir / "MIDI02.MID").string(), stuckNote());
    test::writeFile((dir / "tune.mid").string(), test::simpleTune(3.0));
    FluidMusic music(kSoundFont, FluidMusic::Output::Manual);
    SoundObject stuck(music, "OLE3"), game(music, "OLE1");
    stuck.linkFile((dir / "MIDI02.MID").string());
    game.linkFile((dir / "tune.mid").string());
    ASSERT_TRUE(music.waitUntilLoaded());
    const auto peakOf = [&](double seconds) {
        std::vector<float> block(2 * kRate / 100);
        float peak = 0;
        for (int n = 0; n < int(seconds * 100); ++n) {
            music.pull(block.data(), kRate / 100);
            for (float s : block) peak = std::max(peak, std::fabs(s));
        }
        return peak;
    };
    stuck.play();
    EXPECT_GT(peakOf(0.4), 1e-3f);
    peakOf(0.3);
    EXPECT_FALSE(stuck.isRunning()) << "its last event is its end";
    peakOf(6);
    EXPECT_LT(peakOf(5), 1e-6f) << "the note sounds on after its ring was cut";
    game.play();
    EXPECT_GT(peakOf(1), 1e-3f);
    EXPECT_TRUE(game.isRunning());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace velmora
