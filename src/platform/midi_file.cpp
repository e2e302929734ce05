/*
 * Checks that bytes form a well-built Standard MIDI File and works out its notes, instruments and
 * length. readMidi walks the chunks and hands each track to scanTrack, which adds to one shared
 * MidiInfo and notes the track's tempos and last tick in a TrackScan. Ticks become milliseconds
 * only after the last chunk, because a track's tempo may be set in another one. A malformed chunk
 * or event rejects the whole file rather than giving a partial result.
 */
#include "platform/midi_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>

namespace velmora {

namespace {

// A tune is a few kilobytes; anything far larger is not one of ours, and
// reading it would stall the window's thread.
constexpr std::size_t kMaxFileSize = 1024 * 1024;

// A cursor over borrowed bytes, which must outlive it. byte(), peek() and be() don't check the
// end, so callers ask has() first; varLen() and skip() check for themselves.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
    bool has(std::size_t n) const { return static_cast<std::size_t>(end_ - p_) >= n; }
    bool atEnd() const { return p_ == end_; }
    std::uint8_t byte() { return *p_++; }
    std::uint8_t peek() const { return *p_; }
    std::uint32_t be(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | byte();
        return v;
    }
    // Seven bits a byte, high bit set while more follow: 0x81 0x48 gives 1 * 128 + 72 = 200. Fails
    // when the data runs out or a fourth byte still asks for more.
    bool varLen(std::uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            if (!has(1)) return false;
            std::uint8_t b = byte();
            out = out << 7 | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool skip(std::size_t n) {
        if (!has(n)) return false;
        p_ += n;
        return true;
    }
    const std::uint8_t* pos() const { return p_; }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

struct TrackScan {
    std::uint64_t lastTick = 0;
    std::map<std::uint64_t, std::uint32_t> tempos;  // tick -> microseconds per quarter
};

// Program change and channel pressure carry one data byte, the other channel messages two.
// scanTrack rejects or handles system statuses before it gets here.
int dataBytes(std::uint8_t status) {
    switch (status & 0xF0) {
        case 0xC0: case 0xD0: return 1;
        default: return 2;
    }
}

void addInstrument(MidiInfo& info, int channel, int program) {
    const int instrument = channel * 128 + program;
    if (std::find(info.instruments.begin(), info.instruments.end(), instrument) == info.instruments.end())
        info.instruments.push_back(instrument);
}

// Takes the reader by value, so the caller's position stays put. Succeeds only if End of Track was
// seen and nothing follows it; an empty track fails.
bool scanTrack(Reader r, MidiInfo& info, TrackScan& scan) {
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    std::uint16_t programChosen = 0;  // bit n: channel n has had a program change in this track
    bool ended = false;
    while (!r.atEnd()) {
        if (ended) return false;  // events after End of Track
        std::uint32_t delta;
        if (!r.varLen(delta) || !r.has(1)) return false;
        tick += delta;
        // Only peeked at, since under running status this is already the first data byte and must
        // be left for the read below.
        std::uint8_t status = r.peek();
        if (status == 0xFF) {
            r.byte();
            if (!r.has(1)) return false;
            std::uint8_t type = r.byte();
            std::uint32_t len;
            if (!r.varLen(len) || !r.has(len)) return false;
            if (type == 0x51) {
                if (len != 3) return false;
                std::uint32_t tempo = r.be(3);
                if (tempo == 0) return false;
                scan.tempos[tick] = tempo;
            } else {
                r.skip(len);
            }
            // The tick of End of Track is left out, so silence before it doesn't lengthen the
            // tune.
            if (type == 0x2F) ended = true;
            else scan.lastTick = std::max(scan.lastTick, tick);
            running = 0;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            r.byte();
            std::uint32_t len;
            if (!r.varLen(len) || !r.skip(len)) return false;
            scan.lastTick = std::max(scan.lastTick, tick);
            running = 0;
            continue;
        }
        if (status & 0x80) {
            if (status >= 0xF0) return false;  // system common/real-time bytes do not belong in a file
            running = r.byte();
        } else if (!running) {
            return false;  // data byte without a status
        }
        int n = dataBytes(running);
        if (!r.has(static_cast<std::size_t>(n))) return false;
        std::uint8_t d1 = r.byte();
        std::uint8_t d2 = n == 2 ? r.byte() : 0;
        if ((d1 | d2) & 0x80) return false;
        const int channel = running & 0x0F;
        const auto bit = static_cast<std::uint16_t>(1u << channel);
        if ((running & 0xF0) == 0xC0) {
            addInstrument(info, channel, d1);
            programChosen |= bit;
        }
        // A note-on with velocity 0 is a note-off by the MIDI convention, so it isn't counted.
        if ((running & 0xF0) == 0x90 && d2 > 0) {
            ++info.noteCount;
            info.channelsWithNotes |= bit;
            // A first note without a program change counts as program 0: on channel 9 that is
            // instrument 9 * 128 + 0 = 1152.
            if (!(programChosen & bit)) {
                addInstrument(info, channel, 0);
                programChosen |= bit;
            }
        }
        scan.lastTick = std::max(scan.lastTick, tick);
    }
    return ended;
}

// Adds up the stretches between tempo changes, starting at MIDI's default of 500000 microseconds
// per quarter. With division 480, a change to 250000 at tick 480 and target 960, that is 500 + 250
// = 750 ms.
double ticksToMs(std::uint64_t target, const std::map<std::uint64_t, std::uint32_t>& tempos, int division) {
    double ms = 0;
    std::uint64_t at = 0;
    std::uint32_t tempo = 500000;
    for (auto& [tick, t] : tempos) {
        if (tick >= target) break;
        ms += static_cast<double>(tick - at) * tempo / division / 1000.0;
        at = tick;
        tempo = t;
    }
    return ms + static_cast<double>(target - at) * tempo / division / 1000.0;
}

}  // namespace

std::optional<MidiInfo> readMidi(const std::vector<std::uint8_t>& bytes) {
    Reader r(bytes.data(), bytes.size());
    if (!r.has(14) || r.be(4) != 0x4D546864 /* MThd */) return std::nullopt;
    std::uint32_t headerLen = r.be(4);
    if (headerLen < 6 || !r.has(headerLen)) return std::nullopt;
    MidiInfo info;
    info.format = static_cast<int>(r.be(2));
    int declaredTracks = static_cast<int>(r.be(2));
    std::uint32_t division = r.be(2);
    r.skip(headerLen - 6);
    if (info.format > 2 || declaredTracks == 0 || division == 0) return std::nullopt;
    if (info.format == 0 && declaredTracks != 1) return std::nullopt;
    double msPerTick = 0;  // SMPTE timing: fixed time per tick
    // The high byte is the negated frame rate, the low byte the ticks per frame: 0xE728 means 25
    // frames of 40 ticks, so 1 ms per tick, and tempos play no part.
    if (division & 0x8000) {
        int fps = -static_cast<std::int8_t>(division >> 8);
        int perFrame = static_cast<int>(division & 0xFF);
        if (fps <= 0 || perFrame == 0) return std::nullopt;
        msPerTick = 1000.0 / (fps * perFrame);
    }

    std::vector<TrackScan> scans;
    while (!r.atEnd()) {
        if (!r.has(8)) return std::nullopt;
        std::uint32_t id = r.be(4);
        std::uint32_t len = r.be(4);
        if (!r.has(len)) return std::nullopt;
        if (id == 0x4D54726B /* MTrk */) {
            TrackScan scan;
            if (!scanTrack(Reader(r.pos(), len), info, scan)) return std::nullopt;
            scans.push_back(std::move(scan));
        }
        // Also moves past a track just scanned, as scanTrack worked on a reader of its own.
        r.skip(len);  // chunks of other types are skipped, as the format allows
    }
    if (scans.size() != static_cast<std::size_t>(declaredTracks)) return std::nullopt;
    info.trackCount = declaredTracks;

    // In a format 1 file the first track carries the tempo map for all.
    std::map<std::uint64_t, std::uint32_t> tempos;
    // insert keeps an existing key, so when two tracks set a tempo at the same tick the earlier
    // track wins.
    for (auto& s : scans) tempos.insert(s.tempos.begin(), s.tempos.end());
    for (auto& s : scans) {
        // Format 2 tracks are independent tunes, so each is timed by its own tempos.
        double ms = msPerTick > 0 ? s.lastTick * msPerTick
                                  : ticksToMs(s.lastTick, info.format == 2 ? s.tempos : tempos, static_cast<int>(division));
        info.durationMs = std::max(info.durationMs, ms);
    }
    return info;
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer for good; only a
    // regular file is read at all, so no device or pipe can hold us up.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > kMaxFileSize)
        return std::nullopt;
    // The spare byte shows growth at the limit: a file of 1048576 bytes at fstat that has since
    // grown reads as 1048577 and is turned away below.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > kMaxFileSize) return std::nullopt;  // it grew while we read it
    bytes.resize(got);
    return bytes;
}

std::optional<MidiInfo> readMidiFile(const std::string& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    return readMidi(*bytes);
}

}  // namespace velmora
