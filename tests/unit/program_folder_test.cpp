// A program folder is bytes: the game links its tunes from any folder name
// and shows a name that is not UTF-8 as well as text can.
#include "dialogs/version.h"
#include "log/event_log.h"
#include "platform/display_text.h"
#include "sound/sound_switch.h"
#include "tools/scenario/session.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/form5.h"
#include "windows/form7.h"

#include "../support/tune_folder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// UTF-8 bytes of U+FFFD, which stands in once for each undecodable byte, not once for a whole
// broken sequence.
const std::string kReplacement = "\xEF\xBF\xBD";

// A broken sequence must not swallow what follows it: E6 97 before z gives two replacement
// characters and then the z itself. Overlong forms, surrogates and values past U+10FFFF count as
// stray bytes too, so F4 90 80 80 gives four.
TEST(DisplayText, KeepsValidUtf8AndReplacesEveryStrayByte) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    } const cases[] = {
        {"ASCII", "/opt/velmora", "/opt/velmora"},
        {"Japanese", "/ゲーム/ＶＥＬ", "/ゲーム/ＶＥＬ"},
        {"four-byte character", "\xF0\x9F\x8E\xAE", "\xF0\x9F\x8E\xAE"},
        {"Latin-1 bytes", "/caf\xE9/x", "/caf" + kReplacement + "/x"},
        {"two stray bytes", "\xFF\xFE", kReplacement + kReplacement},
        {"cut-off sequence at the end", "a\xE6\x97", "a" + kReplacement + kReplacement},
        {"cut-off sequence before ASCII", "\xE6\x97z", kReplacement + kReplacement + "z"},
        {"overlong slash", "\xC0\xAF", kReplacement + kReplacement},
        {"overlong three bytes", "\xE0\x80\xAF", kReplacement + kReplacement + kReplacement},
        {"surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        {"above U+10FFFF", "\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(displayText(c.bytes), c.text) << c.what;
}

TEST(ProgramFolder, ANameThatIsNotUtf8LinksAllTunesAndShowsWithReplacementCharacters) {
    // Both ends of the name are invalid UTF-8 and its middle is plain ASCII, so one name covers a
    // stray pair and a cut-off sequence.
    test::TuneFolder folder("\xFF\xFE velmora \xE6\x97");
    StartOptions options;
    options.folder = folder.path();
    Session s(options);
    s.app.start();
    // Linking runs on scheduled steps, so the source paths are read only after 14 seconds of
    // virtual time.
    s.scheduler.advance(14000);
    Form1& f = s.app.form1();
    // Links keep the folder's raw bytes; only the captions checked further down use the replaced
    // text. The first sound object holds MIDI03.MID, so object order is not file number order.
    EXPECT_EQ(f.soundObjects()[0]->sourcePath(), folder.file("MIDI03.MID"));
    EXPECT_EQ(f.soundObjects()[5]->sourcePath(), folder.file("MIDI06.MID"));
    // The text is cut before " At" because a time stamp follows it.
    EXPECT_EQ(eventLog(f).Text().substr(0, eventLog(f).Text().find(" At")), ">通常読み込み成功！ [100%]");

    const std::string shown = displayText(folder.path());
    ASSERT_NE(shown.find(kReplacement + kReplacement + " velmora " + kReplacement + kReplacement), std::string::npos);
    Command4_Click(s.app);
    EXPECT_EQ(s.app.form2().Label11.Caption(), "APP PATH : " + shown);
    EXPECT_EQ(s.app.form2().Label12.Caption(), "#1 : " + shown + "/MIDI03.MID");
    Form5_Label9_Click(s.app);
    EXPECT_EQ(s.app.form5().Label12.Caption(), "◆パス： " + shown);
    Form7& decoy = s.app.form7();
    EXPECT_EQ(decoy.Dir1.Caption(), shown);
    // Eleven characters are the ten of MIDI01.MID and its line break, so this checks the whole
    // first entry of the list.
    EXPECT_EQ(decoy.File1.Caption().substr(0, 11), "MIDI01.MID\n");
}

}  // namespace
}  // namespace velmora
