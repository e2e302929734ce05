// A session played on the virtual back-end, as the real program runs one
// (ticks an instant at a time, inputs through the app's hook, boxes that
// stay open while ticks go on, tunes that end on their own, changing drive
// facts), recorded, then replayed by the runner with a different seed.
#include "../support/tune_folder.h"
#include "backends/virtual/virtual_services.h"
#include "context/app.h"
#include "record/recorded_session.h"
#include "record/recording_file.h"
#include "tools/scenario/runner.h"
#include "windows/form1.h"
#include "windows/form5.h"
#include "wiring/wiring.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace velmora {
namespace {

class PlayedSession {
public:
    // to: where the recording goes, a string of its own unless given.
    explicit PlayedSession(std::ostream* to = nullptr) : rec{to ? *to : out, real, [this] { return scheduler.nowMs(); }} {
        app.onInput = [this](const std::string& command, const std::function<void()>& handle) {
            rec.recorder().inputBegins(command);
            handle();
            rec.recorder().inputEnds();
        };
        // A box the player answers after a while: ticks go on meanwhile, as in a nested event loop.
        boxes.hold = [this](std::int64_t ms) { waitMs(ms); };
        system.folder = VELMORA_MUSIC_DIR;
        rec.recorder().attach(app, clock.now());
    }

    void load() {
        rec.recorder().loadBegins();
        app.start();
        rec.recorder().loadEnds();
    }

    // The real scheduler's way: one instant's ticks at a time.
    void waitMs(std::int64_t ms) {
        const std::int64_t target = scheduler.nowMs() + ms;
        for (auto due = scheduler.nextDueMs(); due && *due <= target && !app.ended(); due = scheduler.nextDueMs()) {
            rec.recorder().ticksBegin(*due);
            scheduler.advance(*due - scheduler.nowMs());
            rec.recorder().ticksEnd();
        }
        if (!app.ended()) scheduler.advance(target - scheduler.nowMs());
    }

    // The real program's way after a stop: the time of day moves on, game time does not.
    void stall(std::int64_t ms) {
        clock.stall(ms);
        rec.recorder().stalled(ms);
    }

    void keys(std::initializer_list<int> codes) {
        for (int code : codes) {
            app.keyDown(code);
            waitMs(130);
        }
    }

    VirtualTrack& realTrack(int n) {
        auto& recorded = static_cast<RecordingTrack&>(app.form1().soundObjects()[n - 1]->track());
        return static_cast<VirtualTrack&>(recorded.inner());
    }

    std::string finish() {
        rec.recorder().finish();
        return out.str();
    }

    VirtualScheduler scheduler;
    VirtualClock clock{scheduler, DateTime::fromCivil(2026, 3, 14, 23, 59, 58).plusMs(250)};
    VirtualRandom random{clock, 987654321};
    VirtualBoxes boxes;
    VirtualSystem system;
    VirtualMusic music;
    Services real{scheduler, clock, random, boxes, system, music};
    std::ostringstream out;
    RecordedSession rec;
    App app{rec.services(), eventHandlers()};
};

int replay(const std::string& scenario, std::string* output = nullptr) {
    std::istringstream in(scenario);
    std::ostringstream printed;
    int status = runScenario("recorded.scn", in, printed);
    if (output) *output = printed.str();
    return status;
}

TEST(Recorder, AGamePlayedAndExitedReplaysExactly) {
    PlayedSession s;
    s.boxes.queueAnswer(MsgAnswer::Ok, 1700);  // the request box of the load
    s.load();
    s.waitMs(200);
    s.app.focusGained();
    s.waitMs(15000);
    s.keys({40, 13});  // the game starts
    s.waitMs(4000);
    for (int round = 0; round < 6; ++round) {
        s.keys({37, 32, 38, 32, 39, 39, 32});
        s.waitMs(700 + 97 * round);
    }
    s.app.shortcut("F8");
    s.waitMs(1500);
    s.stall(4 * 60 * 1000 + 3100);  // the process was stopped for minutes
    s.waitMs(250);
    s.app.focusLost();
    s.waitMs(900);
    s.app.focusGained();
    s.waitMs(2000);
    s.realTrack(1).end();  // the game's tune reaches its end between two ticks
    s.waitMs(3000);
    s.keys({32, 37, 32});
    s.app.resize(11000, 9800);
    s.waitMs(1000);
    s.app.menuClick(*s.app.form1().findMenu("ForB1"));
    s.waitMs(9000);
    s.app.click(*s.app.form1().find("Image67", 0));
    s.waitMs(1000);
    // The version window reads the drive after its free space has changed.
    s.system.driveFacts.free -= 123456789;
    s.app.shortcut("F1");
    s.waitMs(10000);
    s.app.click(*s.app.form5().find("Label9"));
    const std::string freeSpace = "expect Form5.Label18.Caption " + s.app.form5().Label18.Caption() + "\n";
    s.waitMs(800);
    s.app.closeBox(s.app.form5());
    s.waitMs(600);
    // Exit: refused after a while, then confirmed and thanked.
    s.boxes.queueAnswer(MsgAnswer::Cancel, 2300);
    s.app.click(*s.app.form1().find("Label7"));
    s.waitMs(500);
    s.boxes.queueAnswer(MsgAnswer::Ok, 1200);
    s.boxes.queueAnswer(MsgAnswer::Ok, 900);
    s.app.click(*s.app.form1().find("Label7"));
    ASSERT_TRUE(s.app.ended());
    const std::string scenario = s.finish();

    for (const char* line : {"start date=2026-03-14T23:59:58.250 ", " answer=OK,1700 folder-escaped=", "\nfocus gained\n",
                             "\nrnd ", "\ntrack-end OLE1\n", "\nshortcut F8\n", "\nfocus lost\n",
                             "\nstall 243100\n", "\nresize 11000 9800\n", "\nmenu ForB1\n", "\nclick Form1.Image67(0)\n", "\ndrive 2,",
                             "\nclose Form5\n", "\nanswer Cancel 2300\n", "\nanswer OK 1200\nanswer OK 900\n",
                             "\nexpect app.ended True\n", "\nexpect-log 1 "})
        EXPECT_NE(scenario.find(line), std::string::npos) << "no '" << line << "' in\n" << scenario;

    std::string printed;
    EXPECT_EQ(replay(scenario, &printed), 0) << printed << scenario;
    // The version window shows the drive's free space as the real window did, changed since the start.
    std::string withDrive = scenario;
    const std::string more = "\nclick Form5.Label9\n";
    withDrive.insert(withDrive.find(more) + more.size(), freeSpace);
    EXPECT_EQ(replay(withDrive, &printed), 0) << printed;
    EXPECT_EQ(freeSpace, "expect Form5.Label18.Caption 49,876,543,211 Byte\n");

    // The stamps of the log and the farewell's running time follow the time of day across the stall.
    EXPECT_NE(scenario.find(" At 12:04:"), std::string::npos) << scenario;
    std::string unstalled = scenario;
    unstalled.erase(unstalled.find("stall 243100\n"), std::string("stall 243100\n").size());
    EXPECT_EQ(replay(unstalled), 1);

    // The expectations have teeth: other draws deal the enemies elsewhere.
    std::string changed = scenario;
    for (std::size_t at = changed.find("\nrnd "); at != std::string::npos; at = changed.find("\nrnd ", at + 1))
        changed.replace(at + 5, changed.find('\n', at + 1) - at - 5, "0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5");
    EXPECT_EQ(replay(changed), 1);
}

// The recording with the arrow key of its line `at` turned the other way.
std::string turned(std::string scenario, std::size_t at) {
    static const std::map<std::string, std::string> other{{"key 37", "key 39"}, {"key 39", "key 37"},
                                                          {"key 38", "key 40"}, {"key 40", "key 38"}};
    scenario.replace(at + 1, 6, other.at(scenario.substr(at + 1, 6)));
    return scenario;
}

TEST(Recorder, EveryArrowOfAGameTurnedTheOtherWayIsCaught) {
    PlayedSession s;
    s.load();
    s.waitMs(15000);
    s.keys({40, 13});  // the game starts
    s.waitMs(3000);
    // Up to the top row and along it, where the next Up undoes a Down that stood for an Up stopped
    // at the edge; a pause, and a loss of the focus and its return, between them.
    const int moves[] = {38, 38, 37, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38,
                         39, 40, 37, 37, 38, 38, 39, 40, 40, 39, 38, 37, 37, 37, 40, 38};
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        s.keys({moves[i]});
        s.waitMs(std::int64_t(97 * i % 700));
        if (i == 12) s.app.shortcut("F8"), s.waitMs(1200), s.app.shortcut("F8");
        if (i == 22) s.app.focusLost(), s.waitMs(900), s.app.focusGained();
    }
    s.waitMs(2000);
    const std::string scenario = s.finish();
    for (const char* word : {" Form1.Image12.Left=", " Form1.Image12.Top=", " Form1.Label35.Caption=", " Form1.paused=-1 ",
                             " Form1.Image58.Visible=True ", " Form1.Label19.Caption=0:", " Form1.Image14.Picture="})
        EXPECT_NE(scenario.find(word), std::string::npos) << "no '" << word << "' in\n" << scenario;
    std::string printed;
    ASSERT_EQ(replay(scenario, &printed), 0) << printed << scenario;

    int arrows = 0;
    const std::size_t game = scenario.find("\nexpect Form1.menuMode 0\n");
    ASSERT_NE(game, std::string::npos);
    for (std::size_t at = scenario.find("\nkey 3", game); at != std::string::npos; at = scenario.find("\nkey ", at + 1)) {
        if (scenario.compare(at, 8, "\nkey 37\n") && scenario.compare(at, 8, "\nkey 38\n") &&
            scenario.compare(at, 8, "\nkey 39\n") && scenario.compare(at, 8, "\nkey 40\n"))
            continue;
        ++arrows;
        EXPECT_EQ(replay(turned(scenario, at)), 1) << "the arrow at " << at << " turned:\n" << turned(scenario, at);
    }
    EXPECT_EQ(arrows, int(std::size(moves)));
}

TEST(Recorder, AWriteThatFailsIsToldOnceAndTheGamePlaysOn) {
    PlayedSession s;
    int told = 0;
    s.rec.recorder().onWriteFailed = [&told] { ++told; };
    s.out.setstate(std::ios::badbit);  // a full disk: nothing reaches the file
    s.boxes.queueAnswer(MsgAnswer::Ok, 1700);
    s.load();
    s.waitMs(15000);
    s.keys({40, 40});
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(s.rec.recorder().writeFailed());
    EXPECT_FALSE(s.app.ended());
    EXPECT_EQ(s.app.form1().menuCursor, 2);
}

TEST(Recorder, ALongSessionWritesTheWindowsEveryFiveMinutesAndAtEachScreen) {
    PlayedSession s;
    s.load();
    s.waitMs(11 * 60 * 1000);
    const std::string scenario = s.finish();
    // After the load, at the title menu, five minutes after that and again, at the end.
    for (const char* at : {"23:59:58\n", "00:00:12\n", "00:05:12\n", "00:10:12\n", "00:10:58\n"})
        EXPECT_NE(scenario.find(std::string("# The real windows at 2026-03-1") + (at[0] == '2' ? "4T" : "5T") + at),
                  std::string::npos)
            << at << scenario;
    EXPECT_EQ(replay(scenario), 0) << scenario;
}

TEST(Recorder, AnyFolderNameIsRecordedSoThatTheReplayFindsExactlyThatFolder) {
    // A folder with the same name but for its spaces or line breaks holds no tunes: the replay
    // must not land there.
    for (const std::string name : {"two  spaces", "trailing space ", " leading", "line\nbreak", "back\\slash", "seed=3 x"}) {
        test::TuneFolder folder(name);
        PlayedSession s;
        s.system.folder = folder.path();
        s.load();
        s.waitMs(15000);  // the intro links the six tunes from the folder
        const std::string scenario = s.finish();
        std::string printed;
        EXPECT_EQ(replay(scenario, &printed), 0) << name << "\n" << printed << scenario;
        EXPECT_EQ(s.app.form1().OLE1.sourcePath().rfind(folder.path() + "/", 0), 0u) << name;
        // The expectations have teeth: a folder without the tunes links none of them.
        std::string elsewhere = scenario;
        const std::string word = escapeWord(folder.path());
        elsewhere.replace(elsewhere.find(word), word.size(), escapeWord(folder.path() + "x"));
        EXPECT_EQ(replay(elsewhere), 1) << name;
    }
}

TEST(RecordingFile, OnlyANewFileIsWrittenAndARefusalSaysWhy) {
    test::TuneFolder scratch("recordings");
    const std::string notes = scratch.file("notes.txt"), fifo = scratch.file("pipe"), fresh = scratch.file("new.scn");
    std::ofstream(notes) << "my notes";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(notes, scratch.file("link.scn"));
    struct Case {
        std::string path, why;
    };
    for (const Case& c : {Case{notes, "it already exists; remove it or choose another name"},
                          Case{fifo, "it already exists; remove it or choose another name"},
                          Case{scratch.file("link.scn"), "it already exists; remove it or choose another name"},
                          Case{scratch.file("no/such/folder.scn"), "no such folder"},
                          Case{scratch.file("MIDI01.MID/x.scn"), "a part of its folder is not a folder"}}) {
        std::string why;
        EXPECT_EQ(RecordingFile::create(c.path, why), nullptr) << c.path;  // a FIFO would have blocked here
        EXPECT_EQ(why, c.why) << c.path;
        // The folder's refusals are told before the program makes anything; a file there is told by create.
        const bool there = c.why.rfind("it already exists", 0) == 0;
        EXPECT_EQ(RecordingFile::refusal(c.path), there ? std::nullopt : std::optional(c.why)) << c.path;
    }
    EXPECT_EQ(RecordingFile::refusal(fresh), std::nullopt);
    std::ifstream kept(notes);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "my notes");

    std::string why;
    auto file = RecordingFile::create(fresh, why);
    ASSERT_NE(file, nullptr) << why;
    file->stream() << "start\n" << std::flush;
    std::ifstream written(fresh);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "start\n");
}

// A file that may grow only so far, as on a full disk, until the limit is lifted.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { lift(); }
    void lift() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

TEST(RecordingFile, AFullDiskEndsTheRecordingOnAWholeLineAndItsReplaySaysWhere) {
    test::TuneFolder scratch("full");
    const std::string path = scratch.file("cut.scn");
    std::string why;
    auto file = RecordingFile::create(path, why);
    ASSERT_NE(file, nullptr) << why;
    int told = 0;
    {
        FileSizeLimit disk(3000);
        PlayedSession s(&file->stream());
        s.rec.recorder().onWriteFailed = [&told] { ++told; };
        s.boxes.queueAnswer(MsgAnswer::Ok, 1700);
        s.load();
        s.waitMs(15000);
        s.keys({40, 13});  // a game: a line every second
        s.waitMs(20000);
        // The space comes back: nothing more is written, not a later part after a gap.
        disk.lift();
        s.keys({37, 32, 38});
        s.waitMs(5000);
        s.finish();
        EXPECT_FALSE(s.app.ended());
    }
    file.reset();
    EXPECT_EQ(told, 1);
    std::ifstream in(path);
    const std::string written(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(written.empty());
    EXPECT_LE(written.size(), 3000u);
    EXPECT_EQ(written.back(), '\n') << "the file ends inside a line";
    EXPECT_EQ(written.find("recording-ends"), std::string::npos);
    const auto lines = std::count(written.begin(), written.end(), '\n');

    // Whatever cut it, what is there replays, and the replay says where it ends.
    struct Case {
        std::string scenario;
        long lines;
    };
    for (const Case& c : {Case{written, lines}, Case{written.substr(0, written.size() - 5), lines - 1}}) {
        std::string printed;
        EXPECT_EQ(replay(c.scenario, &printed), 0) << printed;
        EXPECT_NE(printed.find("recorded.scn: the recording ends early after line " + std::to_string(c.lines) + ";"),
                  std::string::npos)
            << printed;
    }
    // A whole recording says nothing of the kind.
    PlayedSession whole;
    whole.load();
    whole.waitMs(15000);
    std::string printed;
    EXPECT_EQ(replay(whole.finish(), &printed), 0);
    EXPECT_EQ(printed.find("ends early"), std::string::npos) << printed;
}

}  // namespace
}  // namespace velmora
