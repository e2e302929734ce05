// The music player made late: the sound objects get their tracks at once,
// the player comes when the event loop first waits (or at the first use of a
// track), exactly once, and every track then behaves as the real player's.
#include "backends/qt/sound/late_music.h"
#include "backends/virtual/virtual_services.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

struct LateMusicTest : ::testing::Test {
    int made = 0;
    LateMusic music{[this] {
        ++made;
        return std::make_unique<VirtualMusic>();
    }};
};

TEST_F(LateMusicTest, TracksComeAtOnceThePlayerAtTheirFirstUseAndTheyActAsItsOwn) {
    auto first = music.createTrack();
    auto second = music.createTrack();
    EXPECT_FALSE(second->isRunning());
    second->close();
    EXPECT_EQ(made, 0) << "handing out tracks, or asking one never linked, makes no player";
    const std::string tune = ::testing::TempDir() + "late_music.mid";
    std::ofstream(tune, std::ios::binary) << "MThd";
    const bool linked = first->link(tune);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(linked, VirtualMusic().createTrack()->link(tune)) << "the link answers as the real track's";
    first->play();
    EXPECT_EQ(first->isRunning(), linked);
    EXPECT_FALSE(second->isRunning());
    first->close();
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(made, 1) << "one player for all tracks";
}

TEST_F(LateMusicTest, ThePlayerIsMadeWhenTheEventLoopFirstWaits) {
    auto track = music.createTrack();
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(made, 1);
    track->play();
    EXPECT_EQ(made, 1);
}

// A player at the program's end: its output finishes in time, or is stuck in a stalled sound server.
struct EndingPlayer : VirtualMusic {
    EndingPlayer(bool finishes, bool& destroyed) : finishes_(finishes), destroyed_(destroyed) {}
    ~EndingPlayer() override { destroyed_ = true; }
    bool finishWithin(std::chrono::milliseconds) override { return finishes_; }
    bool finishes_;
    bool& destroyed_;
};

TEST(LateMusicEnd, AStuckPlayerIsLeftBehindAndOneThatFinishesGoes) {
    for (bool finishes : {true, false}) {
        bool destroyed = false;
        {
            LateMusic music([&] { return std::make_unique<EndingPlayer>(finishes, destroyed); });
            music.player();
        }
        EXPECT_EQ(destroyed, finishes) << (finishes ? "finishing" : "stuck");
    }
}

}  // namespace
}  // namespace velmora
