#include "backends/qt/sound/rendition.h"

#include "backends/qt/sound/audio_sink.h"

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
constexpr float kFullScale16 = 32768.0f;

// Adds count frames of in, scaled, each times a gain that starts at `gain` and changes by `step` per frame.
template <typename Sample>
void addScaled(float* out, const Sample* in, std::int64_t count, float gain, float step, float scale) {
    for (std::int64_t i = 0; i < count; ++i) {
        const float g = scale * std::max(0.0f, gain + step * float(i));
        out[2 * i] += g * float(in[2 * i]);
        out[2 * i + 1] += g * float(in[2 * i + 1]);
    }
}
}  // namespace

Rendition::Rendition(std::int64_t durationFrames) : duration_(durationFrames) {
    int error = 0;
    encoder_ = opus_encoder_create(AudioSink::kSampleRate, 2, OPUS_APPLICATION_AUDIO, &error);
    if (encoder_) {
        opus_encoder_ctl(encoder_, OPUS_SET_BITRATE(kBitRate));
        opus_encoder_ctl(encoder_, OPUS_SET_COMPLEXITY(kComplexity));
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
        for (int held = delay_; held > 0; held -= kPacketFrames) append(silence.data());
    }
    std::lock_guard lock(mutex_);
    if (encoder_) opus_encoder_destroy(encoder_);
    encoder_ = nullptr;
    finished_ = true;
    failed_ = !rendered;
    bytes_.shrink_to_fit();
    ends_.shrink_to_fit();
    grown_.notify_all();
}

void Rendition::startOver() {
    std::lock_guard lock(mutex_);
    if (finished_) return;
    bytes_.clear();
    ends_.clear();
    appended_ = 0;
    if (encoder_) opus_encoder_ctl(encoder_, OPUS_RESET_STATE);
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
    return readyLocked();
}

void Rendition::waitForFrame(std::int64_t frame) const {
    std::unique_lock lock(mutex_);
    grown_.wait(lock, [&] { return finished_ || readyLocked() > frame; });
}

std::size_t Rendition::decodedBytes() const {
    std::lock_guard lock(mutex_);
    if (!finished_ || failed_) return 0;
    return static_cast<std::size_t>(readyLocked()) * 2 * sizeof(std::int16_t);
}

void Rendition::keepDecoded() {
    std::int64_t frames = 0;
    {
        std::lock_guard lock(mutex_);
        if (!finished_ || failed_ || samples_) return;
        frames = readyLocked();
    }
    int error = 0;
    OpusDecoder* decoder = opus_decoder_create(AudioSink::kSampleRate, 2, &error);
    if (!decoder) return;
    // Finished: the packets no longer change, and only this lets them go, so they are read without the
    // lock, which the players take for every packet they decode meanwhile.
    auto samples = std::make_shared<std::vector<std::int16_t>>(static_cast<std::size_t>(2 * frames));
    std::vector<std::int16_t> packet(2 * kPacketFrames);
    std::int64_t out = -delay_;  // tune frame f is the decoder's output frame f + delay
    for (std::size_t i = 0; i < ends_.size() && out < frames; ++i) {
        const std::uint32_t begin = i ? ends_[i - 1] : 0;
        const int n = opus_decode(decoder, bytes_.data() + begin, static_cast<opus_int32>(ends_[i] - begin),
                                  packet.data(), kPacketFrames, 0);
        if (n < 0) break;
        const std::int64_t skip = std::max<std::int64_t>(0, -out), take = std::min<std::int64_t>(n, frames - out);
        if (take > skip)
            std::copy(packet.begin() + 2 * skip, packet.begin() + 2 * take, samples->begin() + 2 * (out + skip));
        out += n;
    }
    opus_decoder_destroy(decoder);
    if (out < frames) return;  // a packet that did not decode: the players go on decoding as before

    std::lock_guard lock(mutex_);
    samples_ = std::move(samples);
    std::vector<unsigned char>().swap(bytes_);
    std::vector<std::uint32_t>().swap(ends_);
}

std::shared_ptr<const std::vector<std::int16_t>> Rendition::samples() const {
    std::lock_guard lock(mutex_);
    return samples_;
}

bool Rendition::packet(std::size_t index, std::vector<unsigned char>& out) const {
    std::lock_guard lock(mutex_);
    if (index >= ends_.size()) return false;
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
    pcm_.resize(at + 2 * std::max(frames, 0));
    return true;
}

void RenditionReader::addTo(float* out, std::int64_t from, int count, float gain, float step) {
    // What this reader decoded itself goes once the rendition has been decoded for good.
    if (!samples_ && (samples_ = rendition_->samples())) std::vector<float>().swap(pcm_);
    if (samples_) {
        const std::int64_t begin = std::max<std::int64_t>(from, 0),
                           end = std::min<std::int64_t>(from + count, std::int64_t(samples_->size() / 2));
        if (end > begin)
            addScaled(out + 2 * (begin - from), samples_->data() + 2 * begin, end - begin,
                      gain + step * float(begin - from), step, 1.0f / kFullScale16);
        return;
    }
    // Tune frame f is the decoder's output frame f + delay.
    const std::int64_t first = from + rendition_->delay_, last = first + count;
    while (base_ + std::int64_t(pcm_.size() / 2) < last && decodeNext()) {
    }
    const std::int64_t begin = std::max(first, base_), end = std::min(last, base_ + std::int64_t(pcm_.size() / 2));
    if (end > begin)
        addScaled(out + 2 * (begin - first), pcm_.data() + 2 * (begin - base_), end - begin,
                  gain + step * float(begin - first), step, 1.0f);
}

void RenditionReader::forgetBefore(std::int64_t frame) {
    if (samples_) return;
    const std::int64_t drop = std::min<std::int64_t>(frame + rendition_->delay_ - base_, std::int64_t(pcm_.size() / 2));
    if (drop < kForgetInPieces) return;
    pcm_.erase(pcm_.begin(), pcm_.begin() + 2 * drop);
    base_ += drop;
}

}  // namespace velmora
