#pragma once
// A tune rendered once, ahead of its playing, and kept small: the whole tune
// with the ring of its effects after the last note, as Opus packets. Playing
// it again costs a decoder, not a synthesizer. The renderer appends while the
// players read; a player that catches up with the renderer finds nothing yet.
// Once finished it can be decoded for good, where memory allows: then playing
// it costs nothing but reading its samples.
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

typedef struct OpusEncoder OpusEncoder;
typedef struct OpusDecoder OpusDecoder;

namespace velmora {

class Rendition {
public:
    static constexpr int kPacketFrames = 960;  // 20 ms

    // durationFrames: from the start to the tune's last event, which is its end
    // for whoever asks whether it still plays; its ring goes on after it.
    explicit Rendition(std::int64_t durationFrames);
    ~Rendition();
    Rendition(const Rendition&) = delete;
    Rendition& operator=(const Rendition&) = delete;

    std::int64_t durationFrames() const { return duration_; }

    // The renderer: one packet's frames of interleaved stereo at a time, then the end.
    void append(const float* frames);
    void finish(bool rendered);
    // The renderer put the tune aside for another, before anyone played it: it starts over later.
    void startOver();

    bool finished() const;
    bool failed() const;
    // Frames a reader can have now; all of the tune once it is finished.
    std::int64_t framesReady() const;
    // Blocks until the frame is ready or the rendition finished (for owners that pull).
    void waitForFrame(std::int64_t frame) const;

    // Bytes the decoded samples of a finished tune take; 0 while it grows, or when it failed.
    std::size_t decodedBytes() const;
    // Decodes the finished tune once and lets its packets go; players read the samples from then on.
    void keepDecoded();

private:
    friend class RenditionReader;
    bool packet(std::size_t index, std::vector<unsigned char>& out) const;
    std::shared_ptr<const std::vector<std::int16_t>> samples() const;
    std::int64_t readyLocked() const { return std::max<std::int64_t>(0, appended_ - delay_); }

    const std::int64_t duration_;
    OpusEncoder* encoder_ = nullptr;
    int delay_ = 0;  // frames the codec's output lags behind its input

    mutable std::mutex mutex_;
    mutable std::condition_variable grown_;
    std::vector<unsigned char> bytes_;
    std::vector<std::uint32_t> ends_;  // where each packet ends in bytes_
    std::int64_t appended_ = 0;
    bool finished_ = false;
    bool failed_ = false;
    // The tune decoded, interleaved stereo from its frame 0 on; null until keepDecoded().
    std::shared_ptr<const std::vector<std::int16_t>> samples_;
};

// One playing of a rendition: decodes it front to back, and keeps what it
// decoded from a given frame on, so that a mix can be made again from there;
// or, once the rendition is decoded for good, reads its samples.
class RenditionReader {
public:
    explicit RenditionReader(std::shared_ptr<const Rendition> rendition);
    ~RenditionReader();
    RenditionReader(const RenditionReader&) = delete;
    RenditionReader& operator=(const RenditionReader&) = delete;

    const Rendition& rendition() const { return *rendition_; }
    // Adds count frames from `from` on, each times a gain that starts at `gain`
    // and changes by `step` per frame (not below 0), into out. Frames not
    // rendered yet, or after the end, add nothing.
    void addTo(float* out, std::int64_t from, int count, float gain, float step);
    // Frames before this one are not asked for again.
    void forgetBefore(std::int64_t frame);

private:
    bool decodeNext();

    std::shared_ptr<const Rendition> rendition_;
    OpusDecoder* decoder_ = nullptr;
    std::size_t nextPacket_ = 0;
    std::vector<float> pcm_;  // decoded, from the decoder's output frame base_ on
    std::int64_t base_ = 0;
    std::vector<unsigned char> scratch_;
    std::shared_ptr<const std::vector<std::int16_t>> samples_;
};

}  // namespace velmora
