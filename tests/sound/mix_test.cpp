// The game's own tunes through the real sound layer with the system's
// General MIDI SoundFont, rendered as fast as the machine can: how loud they
// are, and how quickly a close silences them.
#include "backends/qt/sound/fluid_music.h"
#include "platform/midi_file.h"
#include "windows/sound_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace velmora {
namespace {

constexpr int kRate = AudioSink::kSampleRate;
constexpr int kBlock = kRate / 100;

std::string tune(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "MIDI%02d.MID", n);
    return pathInFolder(VELMORA_MUSIC_DIR, name);
}

double dbfs(double value) { return 20 * std::log10(std::max(value, 1e-12)); }

struct Level {
    double peak = 0;
    double sumSquares = 0;
    long samples = 0;
    void add(const std::vector<float>& frames) {
        for (float s : frames) {
            peak = std::max(peak, double(std::fabs(s)));
            sumSquares += double(s) * s;
        }
        samples += long(frames.size());
    }
    double rms() const { return samples ? std::sqrt(sumSquares / samples) : 0; }
};

// Pulls `ms` of the mix and measures it.
Level pull(FluidMusic& music, double ms) {
    Level level;
    std::vector<float> block(2 * kBlock);
    for (long done = 0, total = long(ms * kRate / 1000); done < total; done += kBlock) {
        music.pull(block.data(), kBlock);
        level.add(block);
    }
    return level;
}

struct MixTest : ::testing::Test {
    FluidMusic music{{}, FluidMusic::Output::Manual};
};

TEST_F(MixTest, NoTuneClipsAndAllAreAboutEquallyLoud) {
    std::vector<double> rms(7);
    for (int n = 1; n <= 6; ++n) {
        SoundObject ole(music, "OLE");
        ole.linkFile(tune(n));
        ASSERT_FALSE(ole.sourcePath().empty()) << tune(n);
        ASSERT_TRUE(music.waitUntilLoaded()) << music.soundFont();
        ole.play();
        Level level = pull(music, readMidiFile(tune(n))->durationMs);
        ole.close();
        rms[n] = dbfs(level.rms());
        std::printf("MIDI%02d: peak %6.2f dBFS, RMS %6.2f dBFS\n", n, dbfs(level.peak), rms[n]);
        EXPECT_LE(dbfs(level.peak), -1.0) << "MIDI" << n << " clips";
    }
    // The high-score theme may stand out a little above the rest. The credits' tune (MIDI04)
    // is the quietest, about 3 dB under the others, once the offset from zero that the
    // synthesizer leaves in it no longer counts as loudness (its renditions carry none).
    auto [quietest, loudest] = std::minmax_element(rms.begin() + 1, rms.begin() + 6);
    EXPECT_LE(*loudest - *quietest, 3.5);
    EXPECT_LE(rms[6] - *quietest, 4.5);
    EXPECT_GE(rms[6] - *quietest, 0.0);
}

TEST_F(MixTest, CloseSilencesAtOnceWhileTheOtherTuneGoesOn) {
    SoundObject game(music, "OLE1"), credits(music, "OLE4");
    game.linkFile(tune(3));
    credits.linkFile(tune(4));
    ASSERT_TRUE(music.waitUntilLoaded()) << music.soundFont();

    game.play();
    EXPECT_GT(dbfs(pull(music, 1500).peak), -20);
    game.close();
    pull(music, 20);
    EXPECT_LT(dbfs(pull(music, 1000).peak), -60) << "a close leaves a tail";

    // Two tunes at once: closing one leaves the other as it was.
    game.play();
    credits.play();
    pull(music, 3000);
    credits.close();
    pull(music, 20);
    EXPECT_GT(dbfs(pull(music, 500).rms()), -40) << "the game's tune went quiet with the other";
    game.play();  // a restart starts clean: the old notes do not ring on
    game.close();
    pull(music, 20);
    EXPECT_LT(dbfs(pull(music, 500).peak), -60);
}

}  // namespace
}  // namespace velmora
