// Tunes that are not regular files must never hold up loading: a FIFO, a
// device or a folder fails at once, like any other tune that cannot be linked.
#include "platform/midi_file.h"
#include "tools/scenario/runner.h"

#include "../support/tune_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <sstream>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Runs `work` on a thread of its own and says whether it ended in time; a
// blocked thread is left behind rather than hanging the whole test program.
bool endsWithin(std::chrono::seconds limit, std::function<void()> work) {
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    std::thread([done, work = std::move(work)] {
        work();
        done->set_value();
    }).detach();
    return finished.wait_for(limit) == std::future_status::ready;
}

TEST(SpecialTunes, AreRefusedWithoutBlocking) {
    test::TuneFolder folder("tunes");
    const std::string fifo = folder.file("fifo.MID");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = folder.file("huge.MID");
    ASSERT_EQ(truncate(folder.file("MIDI01.MID").c_str(), 0), 0);
    {
        std::FILE* f = std::fopen(huge.c_str(), "w");
        ASSERT_TRUE(f);
        std::fclose(f);
        ASSERT_EQ(truncate(huge.c_str(), 2 * 1024 * 1024), 0);  // sparse: far more than any tune
    }
    struct Case {
        const char* what;
        std::string path;
    } const cases[] = {
        {"FIFO without a writer", fifo},
        {"character device that never ends", "/dev/zero"},
        {"character device that waits", "/dev/tty"},
        {"folder", folder.path()},
        {"regular file larger than any tune", huge},
        {"empty regular file", folder.file("MIDI01.MID")},
    };
    for (const Case& c : cases) {
        auto refused = std::make_shared<bool>(false);
        ASSERT_TRUE(endsWithin(10s, [refused, path = c.path] { *refused = !readMidiFile(path); })) << c.what;
        EXPECT_TRUE(*refused) << c.what;
    }
    EXPECT_TRUE(readMidiFile(folder.file("MIDI02.MID"))) << "a real tune still links";
}

TEST(SpecialTunes, AFifoInTheProgramFolderFailsItsLampAndLoadingGoesOnInTime) {
    test::TuneFolder folder("tunes");
    std::filesystem::remove(folder.file("MIDI03.MID"));
    ASSERT_EQ(mkfifo(folder.file("MIDI03.MID").c_str(), 0600), 0);
    std::istringstream script("start folder=" + folder.path() + R"(
wait 10800
expect Form1.OLE1.sourcePath 
expect Form1.Image64(0).Picture Image65(3)
expect Form1.Image64(1).Picture Image65(0)
wait 500
expect Form1.OLE2.sourcePath )" + folder.file("MIDI01.MID") + R"(
wait 3600
expect Form1.loadTick 140
expect Form1.menuMode -1
expect-log 1 >音楽ファイル読み込み失敗！ [MIDI03.MID] At 12:00:14 pm
)");
    std::ostringstream out;
    int status = -1;
    ASSERT_TRUE(endsWithin(30s, [&] { status = runScenario("fifo", script, out); })) << "loading blocked on the FIFO";
    EXPECT_EQ(status, 0) << out.str();
}

}  // namespace
}  // namespace velmora
