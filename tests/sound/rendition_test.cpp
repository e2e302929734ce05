// A rendition gives back what was rendered into it: in place, at its level,
// with nothing added, and as much of it as is there while it grows.
#include "backends/qt/sound/rendition.h"

#include "backends/qt/sound/audio_sink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace velmora {
namespace {

constexpr int kRate = AudioSink::kSampleRate;
constexpr int kPacket = Rendition::kPacketFrames;

// A chord that changes every 100 ms, so a rendition out of place by a few frames shows.
float sample(std::int64_t frame, int channel) {
    const double t = double(frame) / kRate, step = std::fmod(std::floor(t * 10), 20.0);
    double v = 0;
    for (double f : {220.0, 277.2, 329.6})
        v += 0.15 * std::sin(2 * std::numbers::pi * f * (1 + step / 20) * t + channel);
    return float(v);
}

void appendSeconds(Rendition& r, std::int64_t& frame, double seconds) {
    std::vector<float> packet(2 * kPacket);
    for (std::int64_t end = frame + std::int64_t(seconds * kRate); frame < end;) {
        for (int i = 0; i < kPacket; ++i, ++frame) {
            packet[2 * i] = sample(frame, 0);
            packet[2 * i + 1] = sample(frame, 1);
        }
        r.append(packet.data());
    }
}

double errorDb(RenditionReader& reader, std::int64_t from, int count, float gain = 1.0f) {
    std::vector<float> out(2 * std::size_t(count), 0.0f);
    reader.addTo(out.data(), from, count, gain, 0.0f);
    double signal = 0, error = 0;
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < 2; ++c) {
            const double want = gain * sample(from + i, c);
            signal += want * want;
            error += (out[2 * i + c] - want) * (out[2 * i + c] - want);
        }
    return 10 * std::log10(error / signal);
}

TEST(Rendition, GivesBackWhatWasRenderedInPlaceWhileItGrowsAndAfter) {
    auto rendition = std::make_shared<Rendition>(kRate);
    std::int64_t frame = 0;
    appendSeconds(*rendition, frame, 1.0);
    RenditionReader reader(rendition);
    ASSERT_GT(rendition->framesReady(), kRate / 2);
    EXPECT_LT(errorDb(reader, 0, kRate / 2), -25) << "the first half second";

    appendSeconds(*rendition, frame, 1.0);
    rendition->finish(true);
    EXPECT_TRUE(rendition->finished());
    EXPECT_FALSE(rendition->failed());
    EXPECT_GE(rendition->framesReady(), 2 * kRate);
    EXPECT_LT(errorDb(reader, kRate / 2, kRate), -25) << "on from where it stood";
    // A mix made anew goes back a little, to frames already decoded.
    EXPECT_LT(errorDb(reader, kRate / 2 + kRate / 3, kRate / 2, 0.5f), -25) << "again, at half the level";
    reader.forgetBefore(kRate + kRate / 2);
    EXPECT_LT(errorDb(reader, kRate + kRate / 2, kRate / 4), -25) << "after forgetting what came before";

    std::vector<float> after(2 * kPacket, 0.0f);
    reader.addTo(after.data(), rendition->framesReady(), kPacket, 1.0f, 0.0f);
    for (float s : after) ASSERT_EQ(s, 0.0f) << "nothing is added after the end";
}

// A playing that begins with the start rendered ahead: the renderer renders the tune again from its
// first frame, and what it appends past the start follows on from the start's packets without a seam.
TEST(Rendition, BegunWithAStartItGoesOnFromItInPlace) {
    Rendition start(3 * kRate);
    std::int64_t frame = 0;
    appendSeconds(start, frame, 1.0);
    auto playing = std::make_shared<Rendition>(3 * kRate, &start);
    EXPECT_EQ(playing->framesReady(), start.framesReady()) << "the start is there at once";
    RenditionReader reader(playing);
    EXPECT_LT(errorDb(reader, 0, kRate / 2), -25) << "the start, before anything is rendered";
    frame = 0;
    appendSeconds(*playing, frame, 2.0);
    playing->finish(true);
    EXPECT_LT(errorDb(reader, kRate / 2, kRate), -25) << "across the end of the start";
    EXPECT_LT(errorDb(reader, kRate + kRate / 2, kRate / 4), -25) << "and on";
    EXPECT_TRUE(playing->whole());
}

// However long the tune, what is held stays at what two minutes take: past them, what the player has
// decoded goes. What ends within them is kept whole, for another player from the start.
TEST(Rendition, PastTwoMinutesItHoldsNoMoreThanTwoMinutesTake) {
    auto rendition = std::make_shared<Rendition>(10 * 60 * kRate);
    RenditionReader reader(rendition);
    std::int64_t frame = 0;
    std::size_t mostHeld = 0, heldAtTwoMinutes = 0;
    while (frame < Rendition::kWholeFrames + 30 * kRate) {
        appendSeconds(*rendition, frame, 1.0);
        std::vector<float> out(2 * kRate);
        reader.addTo(out.data(), frame - 2 * kRate, kRate, 1.0f, 0.0f);
        reader.forgetBefore(frame - kRate);
        if (frame <= Rendition::kWholeFrames) heldAtTwoMinutes = rendition->bytesHeld();
        mostHeld = std::max(mostHeld, rendition->bytesHeld());
    }
    EXPECT_LE(mostHeld, heldAtTwoMinutes + heldAtTwoMinutes / 50);
    EXPECT_LT(rendition->bytesHeld(), heldAtTwoMinutes / 10) << "streamed, it holds a few seconds";
    EXPECT_LT(errorDb(reader, frame - kRate, kRate / 2), -25) << "and still gives back what was rendered";
    rendition->finish(true);
    EXPECT_FALSE(rendition->whole());

    auto shortOne = std::make_shared<Rendition>(2 * kRate);
    frame = 0;
    appendSeconds(*shortOne, frame, 2.0);
    shortOne->finish(true);
    RenditionReader first(shortOne);
    first.addTo(std::vector<float>(2 * kRate).data(), 0, kRate, 1.0f, 0.0f);
    first.forgetBefore(kRate);
    RenditionReader next(shortOne);
    EXPECT_TRUE(shortOne->whole());
    EXPECT_LT(errorDb(next, 0, kRate / 2), -25) << "a new player, from the start";
}

TEST(Rendition, AFailedOneIsFinishedAndEmpty) {
    Rendition rendition(kRate);
    rendition.finish(false);
    EXPECT_TRUE(rendition.finished());
    EXPECT_TRUE(rendition.failed());
    EXPECT_EQ(rendition.framesReady(), 0);
    EXPECT_EQ(rendition.bytesHeld(), 0u);
    EXPECT_FALSE(rendition.whole());
}

}  // namespace
}  // namespace velmora
