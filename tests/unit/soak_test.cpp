// The soak's invariants catch what they are meant to, and a short soak holds.
#include "log/event_log.h"
#include "tools/scenario/session.h"
#include "tools/scenario/soak.h"
#include "windows/form1.h"
#include "windows/form1/fuel.h"
#include "windows/form1/panels.h"
#include "windows/form1/slots.h"
#include "windows/form1/strip.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Each case breaks one thing in a running session, and the report must contain the name of what
// was broken, not merely be non-empty.
TEST(SoakInvariants, EachBrokenInvariantIsNamed) {
    struct Case {
        const char* what;
        void (*breakIt)(Form1&);
        const char* named;
    } const cases[] = {
        {"negative score", [](Form1& f) { f.strip.Label12.setCaption("-10"); }, "score"},
        {"fractional score", [](Form1& f) { f.strip.Label12.setCaption("2.5"); }, "score"},
        {"fuel not a number", [](Form1& f) { f.fuel.Label10.setCaption("12a"); }, "fuel"},
        {"fuel emptied after its writing", [](Form1& f) { f.fuel.Label10.setCaption(""); }, "fuel"},
        {"slot inside the window", [](Form1& f) { f.playfieldSlots.Image13[2].setLeft(100).setTop(100); },
         "Image13(2)"},
        {"log over its cap",
         [](Form1& f) {
             std::string log;
             // The loop includes its upper bound and so adds kLogLinesKept + 1 lines, one more
             // than the cap.
             for (int i = 0; i <= kLogLinesKept; ++i) log += "line\r\n";
             // The box keeps no more lines than its limit: a log that lost its limit.
             eventLog(f).setLineLimit(0).setText(log);
         },
         "log"},
    };
    for (const Case& c : cases) {
        // A new session for each case keeps one breakage from showing up in the next.
        Session s{StartOptions{}};
        s.app.start();
        Invariants invariants(s);
        // This gives the case that empties the caption a written value to lose. It also shows that
        // negative fuel is accepted, while a score of -10 is not.
        s.app.form1().fuel.Label10.setCaption("-3");  // fuel written once
        // Nothing may be reported before the breakage, or the later report would prove nothing.
        ASSERT_EQ(invariants.check(), "") << c.what;
        c.breakIt(s.app.form1());
        std::string broken = invariants.check();
        EXPECT_NE(broken, "") << c.what;
        EXPECT_NE(broken.find(c.named), std::string::npos) << c.what << ": " << broken;
    }
}

TEST(Soak, AFewVirtualHoursOfRandomInputKeepEveryInvariant) {
    for (std::uint64_t seed : {1, 2, 3}) {
        SoakReport r = soak(seed, 3);
        // An empty fault means that no invariant broke; otherwise the run's scenario is printed
        // with the seed.
        EXPECT_EQ(r.fault, "") << "seed " << seed << ", the run that led to it:\n" << r.scenario;
        EXPECT_GE(r.virtualHours, 3) << "seed " << seed;
        // A run that did almost nothing would also keep the invariants, so a minimum of events is
        // required.
        EXPECT_GT(r.events, 1000) << "seed " << seed;
    }
}

}  // namespace
}  // namespace velmora
