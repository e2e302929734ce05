// The real sound layer through a real PulseAudio server: a private one with a
// null sink (started by with_pulse_server.sh), whose monitor is recorded.
#include "backends/qt/sound/fluid_music.h"
#include "windows/sound_object.h"

#include "../support/busy_programs.h"
#include "../support/midi_writer.h"
#include "monitor_recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using namespace velmora::test;
namespace fs = std::filesystem;

std::string tune(const char* name) { return pathInFolder(VELMORA_MUSIC_DIR, name); }

// One held note of a square lead, which sounds at once and stays level.
std::vector<std::uint8_t> heldNote(std::uint8_t key, std::uint8_t velocity, double seconds) {
    MidiWriter w;
    w.tempo(0, 500000);
    w.event(0, {0xC0, 80});
    w.event(0, {0x90, key, velocity});
    w.event(static_cast<std::uint32_t>(seconds * 960), {0x80, key, 0});
    w.end();
    return w.bytes();
}

struct PulseTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("velmora-pulse-" + std::to_string(::getpid()));
    void SetUp() override {
        if (!std::getenv("PULSE_SERVER")) GTEST_SKIP() << "needs the private server of with_pulse_server.sh";
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(PulseTest, TunesPlayWithoutDropoutsOrClippingStartSoonAndStopAtOnce) {
    FluidMusic music;  // the game's own choice of output and SoundFont
    ASSERT_EQ(music.outputName(), "pulseaudio");
    SoundObject theme(music, "OLE1"), lowFuel(music, "OLE5");
    theme.linkFile(tune("MIDI03.MID"));
    lowFuel.linkFile(tune("MIDI05.MID"));
    ASSERT_TRUE(music.waitUntilLoaded());
    MonitorRecorder recorder;
    ASSERT_TRUE(recorder.ok());
    recorder.waitUntilSteady();

    struct Run {
        Steady::time_point play, close;
    };
    // The first play opens the output, which has closed while nothing played; the second finds it run
    // dry; the third comes while it still holds the silence after the second's close.
    std::vector<Run> runs;
    const std::pair<SoundObject*, std::chrono::milliseconds> plays[] = {
        {&theme, 700ms}, {&lowFuel, 150ms}, {&theme, 700ms}};
    for (auto [ole, pause] : plays) {
        Run run;
        run.play = Steady::now();
        ole->play();
        std::this_thread::sleep_for(3s);
        run.close = Steady::now();
        ole->close();
        runs.push_back(run);
        std::this_thread::sleep_for(pause);
    }
    auto frames = recorder.frames();
    ASSERT_FALSE(frames.empty());

    double peak = 0;
    for (const auto& f : frames) peak = std::max(peak, double(f.level()));
    std::printf("peak %.2f dBFS\n", dbfs(peak));
    EXPECT_LE(dbfs(peak), -1.0);

    for (const Run& run : runs) {
        auto onset = firstLouder(frames, run.play, 1e-3f);
        ASSERT_NE(onset, frames.end()) << "no sound after play";
        double latency = ms(onset->at - run.play);
        // The last frame above -60 dBFS after the close, before the next play (with room for a recording
        // that runs a little ahead of the clock, which must not count the next tune's start).
        const Run* next = &run == &runs.back() ? nullptr : &run + 1;
        auto end = heardAt(frames, next ? std::min(next->play - 50ms, run.close + 600ms) : run.close + 600ms);
        auto lastLoud = std::find_if(std::make_reverse_iterator(end),
                                     std::make_reverse_iterator(heardAt(frames, run.close)),
                                     [](const auto& f) { return f.level() > 1e-3f; });
        double cut = lastLoud.base() == heardAt(frames, run.close) ? 0 : ms(std::prev(lastLoud.base())->at - run.close);
        Dropouts d = dropoutsBetween(frames, onset->at, run.close - 50ms);
        std::printf("start latency %.1f ms, silent %.1f ms after the close, %d dropouts (longest %.1f ms)\n", latency,
                    cut, d.count, d.longestMs);
        EXPECT_EQ(d.count, 0);
        // From silence the output starts with its first few milliseconds, and a server's period; the
        // first play also waits for the server to link the stream it opens.
        EXPECT_LT(latency, 40 + serverPeriodMs() + (&run == &runs.front() ? serverLinkMs() : 0));
        // Below -60 dBFS within 20 ms, with a few for the recording's own lag, and what the server's
        // period already holds.
        EXPECT_LT(cut, 25 + serverPeriodMs());
    }
}

// A tune that starts while another plays queues behind what the output
// already holds of the first: that must stay short.
TEST_F(PulseTest, ATuneThatStartsWhileAnotherPlaysIsHeardSoon) {
    writeFile(dir / "soft.mid", heldNote(57, 12, 30));
    writeFile(dir / "loud.mid", heldNote(69, 127, 30));
    FluidMusic music;
    ASSERT_EQ(music.outputName(), "pulseaudio");
    SoundObject soft(music, "OLE1"), loud(music, "OLE2");
    soft.linkFile((dir / "soft.mid").string());
    loud.linkFile((dir / "loud.mid").string());
    ASSERT_TRUE(music.waitUntilLoaded());
    MonitorRecorder recorder;
    ASSERT_TRUE(recorder.ok());
    recorder.waitUntilSteady();

    std::vector<Steady::time_point> starts;
    const Steady::time_point softPlay = Steady::now();
    soft.play();
    for (int i = 0; i < 8; ++i) {
        // Not in step with the output's blocks, so the runs see different phases of them.
        std::this_thread::sleep_for(400ms + std::chrono::milliseconds(7 * i));
        starts.push_back(Steady::now());
        loud.play();
        std::this_thread::sleep_for(300ms);
        loud.close();
    }
    const Steady::time_point softClose = Steady::now();
    soft.close();
    auto frames = recorder.frames();
    Dropouts d = dropoutsBetween(frames, softPlay + 100ms, softClose - 50ms);
    EXPECT_EQ(d.count, 0) << "longest " << d.longestMs << " ms";
    for (Steady::time_point start : starts) {
        // What was heard just before: a recording may run up to a period ahead of the clock (PipeWire's
        // monitor does), which must not put the loud tune's own start in here.
        float before = 0;
        for (auto f = heardAt(frames, start - 150ms); f < heardAt(frames, start - 50ms); ++f)
            before = std::max(before, f->level());
        ASSERT_GT(before, 1e-3f) << "the soft tune plays on";
        double latency = msUntilLouder(frames, start, 4 * before);
        std::printf("soft tune at %.1f dBFS, the loud one heard %.1f ms after its play\n", dbfs(before), latency);
        ASSERT_GE(latency, 0) << "no louder sound after the second play";
        // At once, with a few ms for the recording's own lag and a server's period.
        EXPECT_LT(latency, 65 + serverPeriodMs());
    }
}

// The music on a desktop whose two cores are kept busy by other programs: the
// output holds enough that the theme plays on without a gap.
TEST_F(PulseTest, TheThemePlaysWithoutAGapWhileOtherProgramsKeepTheCoresBusy) {
    FluidMusic music;
    ASSERT_EQ(music.outputName(), "pulseaudio");
    SoundObject theme(music, "OLE1");
    theme.linkFile(tune("MIDI03.MID"));
    ASSERT_TRUE(music.waitUntilLoaded());
    MonitorRecorder recorder;
    ASSERT_TRUE(recorder.ok());
    recorder.waitUntilSteady();

    Steady::time_point play, close;
    {
        BusyPrograms busy(4);
        ASSERT_EQ(busy.running(), 4);
        play = Steady::now();
        theme.play();
        std::this_thread::sleep_for(15s);
        close = Steady::now();
        theme.close();
    }
    auto frames = recorder.frames();
    auto onset = firstLouder(frames, play, 1e-3f);
    ASSERT_NE(onset, frames.end()) << "no sound after play";
    Dropouts d = dropoutsBetween(frames, onset->at, close - 50ms);
    EXPECT_EQ(d.count, 0) << "longest " << d.longestMs << " ms";
}

// Tunes played before their rendering is done, at once after the loading as
// a quick player can, while other programs keep the cores busy and starve the
// renderer's low-priority thread: what is played comes in time all the same.
// The second tune is not even begun then: the tune in progress gives way to it.
TEST_F(PulseTest, TunesPlayWithoutAGapWhileTheirRenderingLags) {
    MonitorRecorder recorder;
    ASSERT_TRUE(recorder.ok());
    recorder.waitUntilSteady();
    BusyPrograms busy(4);
    ASSERT_EQ(busy.running(), 4);
    FluidMusic music;
    ASSERT_EQ(music.outputName(), "pulseaudio");
    std::vector<std::unique_ptr<SoundObject>> objects;
    for (const char* file : {"MIDI03.MID", "MIDI01.MID", "MIDI02.MID", "MIDI04.MID", "MIDI05.MID", "MIDI06.MID"}) {
        objects.push_back(std::make_unique<SoundObject>(music, "OLE"));
        objects.back()->linkFile(tune(file));
    }
    struct Run {
        Steady::time_point play, close;
    };
    std::vector<Run> runs;
    for (SoundObject* ole : {objects[0].get(), objects[4].get()}) {
        Run run;
        run.play = Steady::now();
        ole->play();
        std::this_thread::sleep_for(8s);
        run.close = Steady::now();
        ole->close();
        runs.push_back(run);
        // A busy machine may let the close be heard late: the next tune's onset is not the last one's tail.
        ASSERT_TRUE(recorder.waitUntilSilent(10s)) << "the tune goes on after its close";
    }
    auto frames = recorder.frames();
    for (const Run& run : runs) {
        auto onset = firstLouder(frames, run.play, 1e-3f);
        ASSERT_NE(onset, frames.end()) << "no sound after play";
        Dropouts d = dropoutsBetween(frames, onset->at, run.close - 50ms);
        std::printf("heard %.1f ms after its play, %d dropouts (longest %.1f ms)\n", ms(onset->at - run.play),
                    d.count, d.longestMs);
        // The first play also waits for the SoundFont to be read: well under 3 s on a quiet machine
        // (printed above); the bound only tells heard from never heard, and holds on a busy one.
        EXPECT_LT(onset->at - run.play, 7s);
        EXPECT_EQ(d.count, 0);
    }
}

}  // namespace
}  // namespace velmora
