// The six shipped tunes, read by the same reader that decides whether a
// sound object can link them.
#include "platform/midi_file.h"
#include "windows/sound_object.h"

#include <gtest/gtest.h>

#include <bitset>

namespace velmora {
namespace {

TEST(Tunes, EachLinksHoldsSeveralChannelsAndLastsWithinItsRange) {
    struct Case {
        const char* file;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"MIDI01.MID", 8, 10},  {"MIDI02.MID", 10, 40}, {"MIDI03.MID", 60, 120},
        {"MIDI04.MID", 20, 60}, {"MIDI05.MID", 15, 40}, {"MIDI06.MID", 40, 120},
    };
    for (const Case& c : cases) {
        auto info = readMidiFile(pathInFolder(VELMORA_MUSIC_DIR, c.file));
        // Stops the test here when the file is refused, since the lines below dereference the
        // result.
        ASSERT_TRUE(info) << c.file;
        // The mask has one bit for each of the 16 MIDI channels, so a count above 1 means notes on
        // at least two.
        EXPECT_GT(std::bitset<16>(info->channelsWithNotes).count(), 1u) << c.file;
        EXPECT_GE(info->durationMs / 1000, c.minSeconds) << c.file;
        EXPECT_LE(info->durationMs / 1000, c.maxSeconds) << c.file;
    }
}

// A folder given with or without a trailing slash must yield the same path, with the slash neither
// doubled nor missing.
TEST(Tunes, APathInTheProgramsFolderHasOneSeparator) {
    EXPECT_EQ(pathInFolder("/opt/velmora", "MIDI01.MID"), "/opt/velmora/MIDI01.MID");
    EXPECT_EQ(pathInFolder("/opt/velmora/", "MIDI01.MID"), "/opt/velmora/MIDI01.MID");
}

}  // namespace
}  // namespace velmora
