/*
 * Packs rendered stereo into Opus packets and decodes them again into a mix. The renderer calls
 * append for one packet's frames at a time and then finish, while a reader's addTo fetches packets
 * by index, decodes as far as it needs and adds the scaled result to the output. A mutex guards
 * the packet queue and its counters; encoding and decoding run outside it, so neither side waits
 * on the other's codec work. Past kWholeFrames, forgetBefore lets decoded packets go, which ties
 * such a rendition to a single reader.
 */
#include "backends/qt/sound/rendition.h"

#include "backends/qt/sound/audio_sink.h"

#include <opus/opus.h>

#include <algorithm>

namespace velmora {

namespace {
// Well above what a listener tells from the synthesizer's own output.
constexpr int kBitRate = 160000;
constexpr int kComplexity = 5;
// At kBitRate a 20 ms packet averages 400 bytes, so this leaves ample room for a larger one.
constexpr int kMaxPacketBytes = 4000;
// Decoded frames kept behind the oldest one still asked for, before they are let go in one piece.
constexpr std::int64_t kForgetInPieces = AudioSink::kSampleRate;

// Adds count frames of in, each times a gain that starts at `gain` and changes by `step` per frame.
void addScaled(float* out, const float* in, std::int64_t count, float gain, float step) {
    for (std::int64_t i = 0; i < count; ++i) {
        // A fade stops at silence: gain 0.5 with step -0.25 gives 0.5, 0.25, 0, 0; below zero the
        // sound would come back inverted.
        const float g = std::max(0.0f, gain + step * float(i));
        out[2 * i] += g * in[2 * i];
        out[2 * i + 1] += g * in[2 * i + 1];
    }
}
}  // namespace

Rendition::Rendition(std::int64_t durationFrames, const Rendition* begun) : duration_(durationFrames) {
    int error = 0;
    encoder_ = opus_encoder_create(AudioSink::kSampleRate, 2, OPUS_APPLICATION_AUDIO, &error);
    if (encoder_) {
        opus_encoder_ctl(encoder_, OPUS_SET_BITRATE(kBitRate));
        opus_encoder_ctl(encoder_, OPUS_SET_COMPLEXITY(kComplexity));
        opus_encoder_ctl(encoder_, OPUS_GET_LOOKAHEAD(&delay_));
    }
    if (begun) {
        std::lock_guard lock(begun->mutex_);
        // The copy must start at packet 0, since readers count packets from there.
        if (begun->first_ == 0 && !begun->failed_) {
            packets_ = begun->packets_;
            bytes_ = begun->bytes_;
            appended_ = begun->appended_;
        }
    }
}

Rendition::~Rendition() {
    if (encoder_) opus_encoder_destroy(encoder_);
}

// Encodes even the frames whose packets were copied, because each packet depends on the codec
// state left by those before. With 150 packets copied, the first 150 calls advance rendered_ alone
// and the 151st adds a packet.
void Rendition::append(const float* frames) {
    if (!encoder_) return;
    unsigned char packet[kMaxPacketBytes];
    const int bytes = opus_encode_float(encoder_, frames, kPacketFrames, packet, kMaxPacketBytes);
    std::lock_guard lock(mutex_);
    rendered_ += kPacketFrames;
    // Frames begun with are here already, the same packets.
    if (bytes < 0 || rendered_ <= appended_) return;
    packets_.emplace_back(packet, packet + bytes);
    bytes_ += static_cast<std::size_t>(bytes);
    appended_ += kPacketFrames;
    grown_.notify_all();
}

void Rendition::finish(bool rendered) {
    if (rendered && encoder_) {
        // The codec holds back its last frames until it is given more.
        std::vector<float> silence(2 * kPacketFrames, 0.0f);
        // Runs before the lock is taken, since append locks the same mutex. A delay of 312 frames
        // takes one silent packet, 1000 would take two.
        for (int held = delay_; held > 0; held -= kPacketFrames) append(silence.data());
    }
    std::lock_guard lock(mutex_);
    if (encoder_) opus_encoder_destroy(encoder_);
    encoder_ = nullptr;
    finished_ = true;
    failed_ = !rendered;
    if (failed_) {
        packets_.clear();
        bytes_ = 0;
        appended_ = 0;
    }
    grown_.notify_all();
}

std::int64_t Rendition::framesRendered() const {
    std::lock_guard lock(mutex_);
    return rendered_;
}

bool Rendition::finished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

bool Rendition::failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

bool Rendition::whole() const {
    std::lock_guard lock(mutex_);
    // Packets are let go only once appended_ exceeds kWholeFrames, so a count within it proves
    // that none are gone.
    return finished_ && !failed_ && appended_ <= kWholeFrames;
}

std::int64_t Rendition::framesReady() const {
    std::lock_guard lock(mutex_);
    return readyLocked();
}

void Rendition::waitForFrame(std::int64_t frame) const {
    std::unique_lock lock(mutex_);
    // Also returns when the tune ends or fails before the frame, so the frame may still not exist.
    grown_.wait(lock, [&] { return finished_ || readyLocked() > frame; });
}

std::size_t Rendition::bytesHeld() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

bool Rendition::packet(std::size_t index, std::vector<unsigned char>& out) const {
    std::lock_guard lock(mutex_);
    if (index < first_ || index - first_ >= packets_.size()) return false;
    // Copied out, because the queue may drop the packet while the reader decodes it.
    out = packets_[index - first_];
    return true;
}

void Rendition::decodedBefore(std::size_t index) {
    std::lock_guard lock(mutex_);
    if (appended_ <= kWholeFrames) return;
    for (; first_ < index && !packets_.empty(); ++first_) {
        bytes_ -= packets_.front().size();
        packets_.pop_front();
    }
}

RenditionReader::RenditionReader(std::shared_ptr<Rendition> rendition) : rendition_(std::move(rendition)) {
    int error = 0;
    decoder_ = opus_decoder_create(AudioSink::kSampleRate, 2, &error);
}

RenditionReader::~RenditionReader() {
    if (decoder_) opus_decoder_destroy(decoder_);
}

bool RenditionReader::decodeNext() {
    if (!decoder_ || !rendition_->packet(nextPacket_, scratch_)) return false;
    ++nextPacket_;
    const std::size_t at = pcm_.size();
    pcm_.resize(at + 2 * Rendition::kPacketFrames);
    const int frames = opus_decode_float(decoder_, scratch_.data(), static_cast<opus_int32>(scratch_.size()),
                                         pcm_.data() + at, Rendition::kPacketFrames, 0);
    pcm_.resize(at + 2 * std::max(frames, 0));
    return true;
}

// With a delay of 312, frames 0 to 479 are decoder frames 312 to 791, which the first packet
// covers.
void RenditionReader::addTo(float* out, std::int64_t from, int count, float gain, float step) {
    // Tune frame f is the decoder's output frame f + delay.
    const std::int64_t first = from + rendition_->delay_, last = first + count;
    while (base_ + std::int64_t(pcm_.size() / 2) < last && decodeNext()) {
    }
    const std::int64_t begin = std::max(first, base_), end = std::min(last, base_ + std::int64_t(pcm_.size() / 2));
    // When the front is missing, the gain advances by the skipped frames, so the ramp stays in
    // step with the output.
    if (end > begin)
        addScaled(out + 2 * (begin - first), pcm_.data() + 2 * (begin - base_), end - begin,
                  gain + step * float(begin - first), step);
}

void RenditionReader::forgetBefore(std::int64_t frame) {
    rendition_->decodedBefore(nextPacket_);
    const std::int64_t drop = std::min<std::int64_t>(frame + rendition_->delay_ - base_, std::int64_t(pcm_.size() / 2));
    // Erasing moves all later samples down, so it waits until a second's worth can go.
    if (drop < kForgetInPieces) return;
    pcm_.erase(pcm_.begin(), pcm_.begin() + 2 * drop);
    base_ += drop;
}

}  // namespace velmora
