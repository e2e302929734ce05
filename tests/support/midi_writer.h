/*
 * Events are appended as raw bytes to one growing track, and bytes() then wraps a copy of it in a
 * header and a length. Each delta counts from the event appended before, so calls go in playing
 * order, with end() last, since bytes() does not close the track.
 */
#pragma once
// Builds small Standard MIDI Files for tests.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace velmora::test {

struct MidiWriter {
    std::vector<std::uint8_t> track;

    // Seven bits go in a byte, highest group first, with the top bit set on each but the last: 480
    // becomes 0x83 0x60. The buffer holds four groups, so v may be at most 0x0FFFFFFF.
    void varLen(std::uint32_t v) {
        std::uint8_t buf[4];
        int n = 0;
        buf[n++] = v & 0x7F;
        while (v >>= 7) buf[n++] = 0x80 | (v & 0x7F);
        while (n) track.push_back(buf[--n]);
    }
    void event(std::uint32_t delta, std::initializer_list<std::uint8_t> bytes) {
        varLen(delta);
        track.insert(track.end(), bytes);
    }
    void tempo(std::uint32_t delta, std::uint32_t usPerQuarter) {
        event(delta, {0xFF, 0x51, 0x03, std::uint8_t(usPerQuarter >> 16), std::uint8_t(usPerQuarter >> 8),
                      std::uint8_t(usPerQuarter)});
    }
    void note(std::uint8_t channel, std::uint8_t key, std::uint32_t length) {
        event(0, {std::uint8_t(0x90 | channel), key, 100});
        event(length, {std::uint8_t(0x80 | channel), key, 0});
    }
    void end(std::uint32_t delta = 0) { event(delta, {0xFF, 0x2F, 0x00}); }

    // A format 0 file, 480 ticks per quarter.
    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
        std::uint32_t n = static_cast<std::uint32_t>(track.size());
        for (int s = 24; s >= 0; s -= 8) out.push_back(std::uint8_t(n >> s));
        out.insert(out.end(), track.begin(), track.end());
        return out;
    }
};

// A tune of `seconds` at 120 beats a minute: one long note on channel 1 and a short one on channel 2.
inline std::vector<std::uint8_t> simpleTune(double seconds) {
    MidiWriter w;
    w.tempo(0, 500000);
    w.event(0, {0xC0, 80});
    w.event(0, {0x91, 48, 90});
    w.event(120, {0x81, 48, 0});
    // A second is two quarters, or 960 ticks, of which the short note took 120: for 1.0 this note
    // lasts 840 and the tune ends at tick 960. `seconds` must be at least 0.125, or the unsigned
    // length wraps.
    w.note(0, 72, static_cast<std::uint32_t>(seconds * 960) - 120);
    w.end();
    return w.bytes();
}

inline void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace velmora::test
