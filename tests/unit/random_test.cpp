#include "backends/virtual/virtual_scheduler.h"
#include "backends/virtual/virtual_services.h"
#include "platform/mixing_random.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora {
namespace {

TEST(Random, DrawsAreUniformSinglesBelowOne) {
    MixingRandom r(42);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = r.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

// Two reseeds in the same instant, each followed by a Left and a Top draw, as
// two enemies of one deal are placed. A generator reset from the time alone
// gives both the same pair, and every enemy falls on one diagonal.
TEST(Random, ReseedsInTheSameInstantStayIndependent) {
    VirtualScheduler scheduler;
    VirtualClock clock(scheduler, DateTime::fromCivil(2000, 1, 1, 12, 0, 0));
    VirtualRandom random(clock, 1);
    std::set<std::pair<float, float>> cells;
    std::set<float> lefts;
    for (int enemy = 0; enemy < 10; ++enemy) {
        random.reseed();
        float left = random.next();
        random.reseed();
        float top = random.next();
        cells.insert({left, top});
        lefts.insert(left);
        EXPECT_NE(left, top);
    }
    EXPECT_EQ(cells.size(), 10u);
    EXPECT_EQ(lefts.size(), 10u);
}

TEST(Random, QueuedDrawsComeFirstAndSurviveAReseed) {
    VirtualScheduler scheduler;
    VirtualClock clock(scheduler, DateTime{});
    VirtualRandom random(clock, 7);
    random.queue(0.25f);
    random.queue(0.5f);
    random.reseed();
    EXPECT_EQ(random.next(), 0.25f);
    EXPECT_EQ(random.next(), 0.5f);
    float v = random.next();
    EXPECT_GE(v, 0.0f);
    EXPECT_LT(v, 1.0f);
}

}  // namespace
}  // namespace velmora
