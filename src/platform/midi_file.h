#pragma once
// A strict reader of Standard MIDI Files: it decides whether a file can be
// linked at all and how long its music lasts, up to its last event.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct MidiInfo {
    int format = 0;
    int trackCount = 0;
    int noteCount = 0;
    std::uint16_t channelsWithNotes = 0;  // bit n: channel n (0-based) has a note-on
    double durationMs = 0;                // start to the last event of any track
    // The instruments the file plays, each as MIDI channel * 128 + program, once
    // each: every program change, and program 0 (the General MIDI default) on a
    // channel whose track plays a note there before any change.
    std::vector<int> instruments;
};

std::optional<MidiInfo> readMidi(const std::vector<std::uint8_t>& bytes);
// Reads a regular file of at most 1 MiB without ever blocking; anything else
// (missing, unreadable, larger, a FIFO, a device, a folder) gives nullopt.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path);
std::optional<MidiInfo> readMidiFile(const std::string& path);

}  // namespace velmora
