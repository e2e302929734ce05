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
    const double t = double(frame) / kRate, step = std::floor(t * 10);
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

TEST(Rendition, DecodedForGoodItGivesBackTheSameInPlaceToPlayersOldAndNew) {
    auto rendition = std::make_shared<Rendition>(2 * kRate);
    std::int64_t frame = 0;
    appendSeconds(*rendition, frame, 1.0);
    EXPECT_EQ(rendition->decodedBytes(), 0u) << "not while it grows";
    rendition->keepDecoded();
    appendSeconds(*rendition, frame, 1.0);
    rendition->finish(true);

    RenditionReader playing(rendition);
    EXPECT_LT(errorDb(playing, 0, kRate / 2), -25) << "decoding itself, before";
    rendition->keepDecoded();
    EXPECT_EQ(rendition->decodedBytes(), std::size_t(rendition->framesReady()) * 4);
    EXPECT_LT(errorDb(playing, kRate / 2, kRate / 2), -25) << "on from where it stood, from the samples";
    EXPECT_LT(errorDb(playing, kRate / 3, kRate / 2, 0.5f), -25) << "a mix made anew, at half the level";

    RenditionReader next(rendition);
    EXPECT_LT(errorDb(next, 0, kRate / 4), -25) << "a new player, from the start";
    EXPECT_LT(errorDb(next, kRate + kRate / 2, kRate / 4), -25) << "and near the end";
    std::vector<float> after(2 * kPacket, 0.0f);
    next.addTo(after.data(), rendition->framesReady() - kPacket / 2, kPacket, 1.0f, 0.0f);
    for (int i = kPacket / 2; i < kPacket; ++i)
        ASSERT_EQ(after[2 * i], 0.0f) << "nothing is added after the end";
}

// Put aside for another tune before anyone played it, it starts over: what was rendered before goes,
// and what is rendered anew is given back in place, as if it had been the first.
TEST(Rendition, StartedOverItGivesBackWhatIsRenderedAnewInPlace) {
    auto rendition = std::make_shared<Rendition>(kRate);
    std::int64_t frame = kRate / 3;  // other frames than the tune's first ones
    appendSeconds(*rendition, frame, 0.5);
    rendition->startOver();
    EXPECT_EQ(rendition->framesReady(), 0);
    frame = 0;
    appendSeconds(*rendition, frame, 1.0);
    rendition->finish(true);
    RenditionReader reader(rendition);
    EXPECT_LT(errorDb(reader, 0, kRate / 2), -25);
}

TEST(Rendition, AFailedOneIsFinishedAndEmpty) {
    Rendition rendition(kRate);
    rendition.finish(false);
    EXPECT_TRUE(rendition.finished());
    EXPECT_TRUE(rendition.failed());
    EXPECT_EQ(rendition.framesReady(), 0);
    EXPECT_EQ(rendition.decodedBytes(), 0u);
}

}  // namespace
}  // namespace velmora
