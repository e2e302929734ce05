/*
 * Keeps a rendered tune as Opus packets while it is still being rendered, and mixes it back out.
 * append encodes one packet of stereo frames at a time into a single byte buffer, and finish
 * closes the tune; a mutex lets readers fetch packets meanwhile. Each RenditionReader has a
 * decoder and a position of its own, decodes just as far as addTo asks, and drops old frames in
 * forgetBefore. A reader only moves forward: what it has forgotten it cannot play again.
 */
#include "backends/qt/rendition.h"

#include "backends/qt/audio_sink.h"

#include <opus/opus.h>

#include <algorithm>

namespace velmora {

namespace {
// Well above what a listener tells from the synthesizer's own output.
constexpr int kBitRate = 160000;
constexpr int kComplexity = 5;
constexpr int kMaxPacketBytes = 4000;
// Decoded frames kept behind the oldest one still asked for, before they are let go in one piece.
constexpr std::int64_t kForgetInPieces = AudioSink::kSampleRate;
}  // namespace

Rendition::Rendition(std::int64_t durationFrames) : duration_(durationFrames) {
    int error = 0;
    encoder_ = opus_encoder_create(AudioSink::kSampleRate, 2, OPUS_APPLICATION_AUDIO, &error);
    if (encoder_) {
        opus_encoder_ctl(encoder_, OPUS_SET_BITRATE(kBitRate));
        opus_encoder_ctl(encoder_, OPUS_SET_COMPLEXITY(kComplexity));
        // The codec's output lags its input by this many frames: the counts of ready frames
        // subtract it, and the reader adds it to find a tune's frame.
        opus_encoder_ctl(encoder_, OPUS_GET_LOOKAHEAD(&delay_));
    }
}

Rendition::~Rendition() {
    if (encoder_) opus_encoder_destroy(encoder_);
}

void Rendition::append(const float* frames) {
    if (!encoder_) return;
    unsigned char packet[kMaxPacketBytes];
    const int bytes = opus_encode_float(encoder_, frames, kPacketFrames, packet, kMaxPacketBytes);
    if (bytes < 0) return;
    std::lock_guard lock(mutex_);
    bytes_.insert(bytes_.end(), packet, packet + bytes);
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    appended_ += kPacketFrames;
    grown_.notify_all();
}

void Rendition::finish(bool rendered) {
    if (rendered && encoder_) {
        // The codec holds back its last frames until it is given more.
        std::vector<float> silence(2 * kPacketFrames, 0.0f);
        // With a delay of 312 frames and packets of 960, one packet of silence would do. append
        // takes the lock itself, so this comes before finish takes it.
        for (int held = delay_; held > 0; held -= kPacketFrames) append(silence.data());
    }
    std::lock_guard lock(mutex_);
    if (encoder_) opus_encoder_destroy(encoder_);
    encoder_ = nullptr;
    finished_ = true;
    failed_ = !rendered;
    bytes_.shrink_to_fit();
    ends_.shrink_to_fit();
    // Wakes waiters even when rendering failed, since no further frame will come.
    grown_.notify_all();
}

bool Rendition::finished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

bool Rendition::failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

std::int64_t Rendition::framesReady() const {
    std::lock_guard lock(mutex_);
    return std::max<std::int64_t>(0, appended_ - delay_);
}

void Rendition::waitForFrame(std::int64_t frame) const {
    std::unique_lock lock(mutex_);
    // Frames count from 0, so frame 100 needs 101 past the delay. A finished rendition ends the
    // wait too, so returning does not prove that the frame exists.
    grown_.wait(lock, [&] { return finished_ || appended_ - delay_ > frame; });
}

bool Rendition::packet(std::size_t index, std::vector<unsigned char>& out) const {
    std::lock_guard lock(mutex_);
    if (index >= ends_.size()) return false;
    // Packets lie end to end and only their ends are kept: with ends 100 and 250, packet 1 is
    // bytes 100 to 249.
    const std::uint32_t begin = index ? ends_[index - 1] : 0;
    out.assign(bytes_.begin() + begin, bytes_.begin() + ends_[index]);
    return true;
}

RenditionReader::RenditionReader(std::shared_ptr<const Rendition> rendition) : rendition_(std::move(rendition)) {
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
    // Cuts the buffer to what was decoded; an error code is negative and leaves no frames.
    pcm_.resize(at + 2 * std::max(frames, 0));
    return true;
}

void RenditionReader::addTo(float* out, std::int64_t from, int count, float gain, float step) {
    // Tune frame f is the decoder's output frame f + delay.
    const std::int64_t first = from + rendition_->delay_, last = first + count;
    while (base_ + std::int64_t(pcm_.size() / 2) < last && decodeNext()) {
    }
    // Only the overlap of the wanted and the decoded frames is mixed; elsewhere out stays as it
    // was. This also covers packets that have not been appended yet.
    const std::int64_t begin = std::max(first, base_), end = std::min(last, base_ + std::int64_t(pcm_.size() / 2));
    for (std::int64_t f = begin; f < end; ++f) {
        // The gain moves by step each frame and stops at silence: from 0.5 with a step of -0.01 it
        // is 0 from frame 50 on, never negative, which would invert the sound.
        const float g = std::max(0.0f, gain + step * float(f - first));
        const std::size_t i = static_cast<std::size_t>(2 * (f - base_)), o = static_cast<std::size_t>(2 * (f - first));
        out[o] += g * pcm_[i];
        out[o + 1] += g * pcm_[i + 1];
    }
}

void RenditionReader::forgetBefore(std::int64_t frame) {
    const std::int64_t drop = std::min<std::int64_t>(frame + rendition_->delay_ - base_, std::int64_t(pcm_.size() / 2));
    // Erasing moves all the frames behind the cut, so it waits until a full second can go at once.
    if (drop < kForgetInPieces) return;
    pcm_.erase(pcm_.begin(), pcm_.begin() + 2 * drop);
    base_ += drop;
}

}  // namespace velmora
