// Held keys in the real window, in virtual time: each held arrow and Space
// repeats on its own at the desktop's delay and rate, whatever else is
// pressed, until it is released or stops reaching the game.
#include "backends/qt/input/held_keys.h"
#include "backends/virtual/virtual_scheduler.h"
#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

struct HeldKeysTest : ::testing::Test {
    VirtualScheduler scheduler;
    bool reaches = true;  // false: paused, the key does not reach the game
    std::vector<std::string> heard;
    HeldKeys held{scheduler, RepeatTiming{500, 40}, [this](int code) {
                      heard.push_back(std::to_string(scheduler.nowMs()) + ":" + std::to_string(code));
                      return reaches;
                  }};

    // What the game heard until `ms` from now, and nothing of it again.
    std::vector<std::string> after(std::int64_t ms) {
        scheduler.advance(ms);
        return std::exchange(heard, {});
    }
};

using Heard = std::vector<std::string>;

TEST_F(HeldKeysTest, AHeldArrowGoesOnAtTheDesktopsDelayAndRateWhileSpaceIsTapped) {
    EXPECT_TRUE(held.press(keys::kLeft));
    EXPECT_EQ(after(580), (Heard{"0:37", "500:37", "540:37", "580:37"}));
    EXPECT_TRUE(held.press(keys::kSpace));  // the desktop now repeats Space alone
    EXPECT_EQ(after(40), (Heard{"580:32", "620:37"}));
    held.release(keys::kSpace);
    EXPECT_EQ(after(80), (Heard{"660:37", "700:37"}));
    held.release(keys::kLeft);
    EXPECT_FALSE(held.holds(keys::kLeft));
    EXPECT_EQ(after(2000), Heard{});
}

// Xvfb repeats a held key as a release and a press of one moment, which Qt takes for real ones.
TEST_F(HeldKeysTest, TheDesktopsRepeatAsAReleaseAndAPressOfOneMomentKeepsTheKeyGoing) {
    held.keyDown(keys::kLeft, 1000);
    scheduler.advance(520);
    held.keyUp(keys::kLeft, 1660);
    held.keyDown(keys::kLeft, 1660);  // the desktop's repeat
    EXPECT_TRUE(held.holds(keys::kLeft));
    held.keyDown(keys::kSpace, 1670);  // the desktop repeats Space now; Left goes on alone
    EXPECT_EQ(after(60), (Heard{"0:37", "500:37", "520:32", "540:37", "580:37"}));
    held.keyUp(keys::kLeft, 1790);  // real releases: each key stops at its next repeat
    held.keyUp(keys::kSpace, 1790);
    EXPECT_EQ(after(2000), Heard{});
    EXPECT_FALSE(held.holds(keys::kLeft));
    held.keyDown(keys::kLeft, 3800);  // pressed again
    EXPECT_EQ(after(0), (Heard{"2580:37"}));
}

TEST_F(HeldKeysTest, TwoHeldKeysKeepTheirOwnPace) {
    held.press(keys::kLeft);
    scheduler.advance(100);
    held.press(keys::kUp);
    EXPECT_EQ(after(620), (Heard{"0:37", "100:38", "500:37", "540:37", "580:37", "600:38", "620:37", "640:38",
                                 "660:37", "680:38", "700:37", "720:38"}));
}

TEST_F(HeldKeysTest, OnlyTheArrowsAndSpaceRepeat) {
    struct Case {
        int code;
        bool repeats;
    };
    const Case cases[] = {{keys::kLeft, true},   {keys::kRight, true}, {keys::kUp, true}, {keys::kDown, true},
                          {keys::kSpace, true},  {keys::kN, false},    {keys::kM, false}, {keys::kEnter, false},
                          {keys::kEscape, false}, {keys::kDelete, false}};
    for (const Case& c : cases) {
        held.press(c.code);
        EXPECT_EQ(held.holds(c.code), c.repeats) << c.code;
        EXPECT_EQ(after(600).size(), c.repeats ? 4u : 1u) << c.code;
        held.release(c.code);
    }
}

TEST_F(HeldKeysTest, AKeyThatStopsReachingTheGameStaysReleasedAfterwards) {
    held.press(keys::kRight);
    held.press(keys::kSpace);
    reaches = false;  // the game paused
    EXPECT_EQ(after(600), (Heard{"0:39", "0:32", "500:39", "500:32"}));
    reaches = true;   // and goes on: nothing is held until pressed again
    EXPECT_EQ(after(2000), Heard{});
    EXPECT_FALSE(held.holds(keys::kRight));

    reaches = false;
    EXPECT_FALSE(held.press(keys::kDown));  // pressed while paused
    EXPECT_FALSE(held.holds(keys::kDown));
}

TEST_F(HeldKeysTest, ReleasingEverythingStopsEveryRepeatAndAPressStartsItsDelayAgain) {
    held.press(keys::kLeft);
    held.press(keys::kDown);
    scheduler.advance(520);
    held.releaseAll();  // the keyboard went to another window
    EXPECT_FALSE(held.holds(keys::kLeft));
    EXPECT_FALSE(held.holds(keys::kDown));
    heard.clear();
    EXPECT_EQ(after(2000), Heard{});
    held.press(keys::kLeft);
    EXPECT_EQ(after(540), (Heard{"2520:37", "3020:37", "3060:37"}));
}

}  // namespace
}  // namespace velmora
