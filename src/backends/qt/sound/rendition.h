#pragma once
// A tune rendered front to back, and kept small: Opus packets. The renderer
// appends while the players read; a player that catches up with the renderer
// finds nothing yet. A rendition that grows past two minutes is streamed: what
// its one player has decoded is let go, so however long the tune lasts it
// holds no more than two minutes of packets. One that ends within them is
// kept whole, and playing it again costs a decoder, not a synthesizer.
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

typedef struct OpusEncoder OpusEncoder;
typedef struct OpusDecoder OpusDecoder;

namespace velmora {

class Rendition {
public:
    static constexpr int kPacketFrames = 960;  // 20 ms
    // Frames a rendition keeps all of; past them it is streamed.
    static constexpr std::int64_t kWholeFrames = 125LL * 48000;

    // durationFrames: from the start to the tune's last event, which is its end
    // for whoever asks whether it still plays; its ring goes on after it.
    // begun: a rendition of the same tune whose packets this one begins with;
    // the renderer still renders it from the start, and what it appends of
    // those frames only brings the codec to where they left it.
    explicit Rendition(std::int64_t durationFrames, const Rendition* begun = nullptr);
    ~Rendition();
    Rendition(const Rendition&) = delete;
    Rendition& operator=(const Rendition&) = delete;

    std::int64_t durationFrames() const { return duration_; }

    // The renderer: one packet's frames of interleaved stereo at a time, then the end.
    void append(const float* frames);
    void finish(bool rendered);
    // Frames the renderer has appended.
    std::int64_t framesRendered() const;

    bool finished() const;
    bool failed() const;
    // Finished, rendered, and nothing of it let go: it can be played again.
    bool whole() const;
    // Frames a reader can have now; all of the tune once it is finished.
    std::int64_t framesReady() const;
    // Blocks until the frame is ready or the rendition finished (for owners that pull).
    void waitForFrame(std::int64_t frame) const;
    // Bytes of packets held.
    std::size_t bytesHeld() const;

private:
    friend class RenditionReader;
    bool packet(std::size_t index, std::vector<unsigned char>& out) const;
    // The one player of a streamed rendition has decoded the packets before this one.
    void decodedBefore(std::size_t index);
    std::int64_t readyLocked() const { return std::max<std::int64_t>(0, appended_ - delay_); }

    const std::int64_t duration_;
    OpusEncoder* encoder_ = nullptr;
    int delay_ = 0;  // frames the codec's output lags behind its input

    mutable std::mutex mutex_;
    mutable std::condition_variable grown_;
    std::deque<std::vector<unsigned char>> packets_;  // from packet first_ on
    std::size_t first_ = 0;
    std::size_t bytes_ = 0;
    std::int64_t appended_ = 0;  // frames in packets, including those let go and those begun with
    std::int64_t rendered_ = 0;  // frames the renderer appended
    bool finished_ = false;
    bool failed_ = false;
};

// One playing of a rendition: decodes it front to back, and keeps what it
// decoded from a given frame on, so that a mix can be made again from there.
class RenditionReader {
public:
    explicit RenditionReader(std::shared_ptr<Rendition> rendition);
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

    std::shared_ptr<Rendition> rendition_;
    OpusDecoder* decoder_ = nullptr;
    std::size_t nextPacket_ = 0;
    std::vector<float> pcm_;  // decoded, from the decoder's output frame base_ on
    std::int64_t base_ = 0;
    std::vector<unsigned char> scratch_;
};

}  // namespace velmora
