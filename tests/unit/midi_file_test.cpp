#include "platform/midi_file.h"

#include "../support/midi_writer.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::MidiWriter;

TEST(MidiFile, MeasuresTheMusicUpToItsLastEventAcrossTempoChanges) {
    MidiWriter w;
    w.tempo(0, 500000);           // 120 bpm: 480 ticks = 500 ms
    w.note(0, 60, 960);           // 1000 ms
    w.tempo(0, 1000000);          // 60 bpm: 480 ticks = 1000 ms
    w.note(9, 36, 480);           // 1000 ms more
    w.end(480);                   // End of Track itself does not lengthen the music
    auto info = readMidi(w.bytes());
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->durationMs, 2000);
    EXPECT_EQ(info->noteCount, 2);
    EXPECT_EQ(info->channelsWithNotes, (1u << 0) | (1u << 9));
}

TEST(MidiFile, RunningStatusIsUnderstood) {
    MidiWriter w;
    w.event(0, {0x90, 60, 100});
    w.event(0, {62, 100});  // running status: another note-on
    w.event(480, {60, 0});
    w.event(0, {62, 0});
    w.end();
    auto info = readMidi(w.bytes());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->noteCount, 2);
    EXPECT_DOUBLE_EQ(info->durationMs, 500);
}

TEST(MidiFile, NamesTheInstrumentsItPlaysEachOnce) {
    MidiWriter w;
    w.event(0, {0xC2, 40});        // program 40 on channel 2
    w.note(2, 60, 10);
    w.note(0, 60, 10);             // channel 0 plays before any change: the default program 0
    w.event(0, {0xC0, 5});         // then changes to 5
    w.note(9, 36, 10);             // drums with the default kit
    w.event(0, {0x93, 60, 0});     // a note-on of velocity 0 is a note-off: no instrument
    w.event(0, {0xC2, 40});        // the same instrument again
    w.end();
    auto info = readMidi(w.bytes());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->instruments, (std::vector<int>{2 * 128 + 40, 0 * 128 + 0, 0 * 128 + 5, 9 * 128 + 0}));
}

TEST(MidiFile, RejectsWhatNoPlayerCouldRead) {
    auto good = test::simpleTune(1.0);
    ASSERT_TRUE(readMidi(good));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto truncated = good;
    truncated.resize(good.size() - 5);
    auto badMagic = good;
    badMagic[0] = 'X';
    auto longChunk = good;
    longChunk[21] = 0xFF;  // track length beyond the file
    auto noEnd = good;
    noEnd.resize(noEnd.size() - 4);
    noEnd[18] = 0, noEnd[19] = 0, noEnd[20] = 0, noEnd[21] = std::uint8_t(noEnd.size() - 22);
    MidiWriter orphan;
    orphan.event(0, {60, 100});  // data byte with no status before it
    orphan.end();
    const Case cases[] = {
        {"empty", {}},
        {"truncated track", truncated},
        {"wrong magic", badMagic},
        {"chunk longer than the file", longChunk},
        {"track without End of Track", noEnd},
        {"data without status", orphan.bytes()},
        {"text file", {'h', 'e', 'l', 'l', 'o', '\n'}},
    };
    for (const Case& c : cases) EXPECT_FALSE(readMidi(c.bytes)) << c.what;
}

TEST(MidiFile, MissingFileAndFolderAreNotMusic) {
    EXPECT_FALSE(readMidiFile("/nonexistent/MIDI01.MID"));
    EXPECT_FALSE(readMidiFile("/tmp"));
}

}  // namespace
}  // namespace velmora
