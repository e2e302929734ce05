/*
 * Checks how a form's elements keep their state, when they run their handlers and what they tell
 * an observer, and how timers tick, all without a real window or clock. One fixture holds a small
 * form, the other three timers, and each hands its members a virtual scheduler. Timer tests move
 * time with advance(), so the expected instants are exact. Handlers and observers write into local
 * lists or counters, which are then compared in order, so a missing, extra or misplaced call
 * shows.
 */
#include "backends/virtual/virtual_scheduler.h"
#include "platform/form.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

// The member initializers below run before the constructor's body, so the arrays and frames it
// uses are already there. An element's declaration must stay a member initializer for that to
// hold.
struct TestForm : Form {
    explicit TestForm(Scheduler& s) : Form(s, "TestForm") {
        // Three slots share one size and the fourth differs, so a test can tell a picture's
        // identity from its size and can see an image being resized.
        for (int i = 0; i < 3; ++i) add(Kind::Image, Slot, i).place(10000, 0, 165, 225).loadPicture();
        add(Kind::Image, Slot, 3).place(10000, 0, 375, 375).loadPicture();
        // The frame passed last is the buttons' container, and so decides which of them exclude
        // each other.
        for (int i = 0; i < 3; ++i) add(Kind::OptionButton, Option1, i, &Frame1);
        add(Kind::OptionButton, Option2, 0, &Frame2);
    }
    ElementArray& Slot = array("Slot");
    Element& Sprite = add(Kind::Image, "Sprite").place(0, 0, 255, 375);
    Element& Panel = add(Kind::PicturePanel, "Panel");
    Element& Check1 = add(Kind::CheckBox, "Check1");
    Element& Frame1 = add(Kind::Frame, "Frame1");
    Element& Frame2 = add(Kind::Frame, "Frame2");
    ElementArray& Option1 = array("Option1");
    ElementArray& Option2 = array("Option2");
    Element& Log = add(Kind::TextBox, "Log").setLineLimit(3);
};

// The form keeps to this scheduler, so the scheduler is declared first: it is built before the
// form and destroyed after it.
struct ModelTest : ::testing::Test {
    VirtualScheduler scheduler;
    TestForm f{scheduler};
};

TEST_F(ModelTest, ShowsComparesPictureIdentityThroughCopies) {
    Element& sprite = f.Sprite;
    EXPECT_TRUE(sprite.shows(f.Panel)) << "no picture equals no picture";
    sprite.showPictureOf(f.Slot[1]);
    f.Panel.showPictureOf(sprite);  // a copy of a copy is still the same picture
    EXPECT_TRUE(f.Panel.shows(f.Slot[1]));
    EXPECT_FALSE(f.Panel.shows(f.Slot[0])) << "same artwork size, other slot";
    EXPECT_EQ(sprite.Picture()->slot(), "Slot(1)");
    // Loading the same artwork again makes a new picture.
    Element& other = f.Slot[2];
    other.loadPicture("Slot_1");
    EXPECT_FALSE(sprite.shows(other));
    // Slot(1) still has its picture, so this shows that no picture equals only no picture.
    sprite.setPicture(nullptr);
    EXPECT_FALSE(sprite.shows(f.Slot[1]));
}

TEST_F(ModelTest, AnImageWithoutStretchTakesItsPicturesSize) {
    struct Case {
        bool stretch;
        int slot;
        double width, height;
    };
    // The sprite starts at 255 x 375. Without stretch it becomes 375 x 375 from slot 3 and 165 x
    // 225 from slot 0; with stretch it stays as placed.
    const Case cases[] = {{false, 3, 375, 375}, {false, 0, 165, 225}, {true, 3, 255, 375}};
    for (const Case& c : cases) {
        // Placing it anew undoes the size that the case before may have left.
        f.Sprite.place(0, 0, 255, 375).setStretch(c.stretch).showPictureOf(f.Slot[c.slot]);
        EXPECT_EQ(f.Sprite.Width(), c.width);
        EXPECT_EQ(f.Sprite.Height(), c.height);
    }
    f.Sprite.setStretch(false).showPictureOf(f.Slot[3]).setPicture(nullptr);
    EXPECT_EQ(f.Sprite.Width(), 375) << "clearing keeps the size";
}

TEST_F(ModelTest, SettingACheckBoxFromCodeRunsItsClickOnlyOnAChange) {
    int clicks = 0;
    f.Check1.onClick = [&] { ++clicks; };
    f.Check1.setValue(1);
    f.Check1.setValue(1);
    EXPECT_EQ(clicks, 1);
    f.Check1.userClick();  // the user's click toggles, then the handler runs once
    EXPECT_EQ(f.Check1.Value(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ModelTest, OptionButtonsOfOneContainerExcludeEachOther) {
    std::vector<std::string> clicked;
    // The index is copied into the handler, which runs long after the loop's own bindings are
    // gone.
    for (auto& [i, e] : f.Option1.members()) e->onClick = [&, i = i] { clicked.push_back("Option1(" + std::to_string(i) + ")"); };
    f.Option2[0].onClick = [&] { clicked.push_back("Option2(0)"); };
    f.Option2[0].setValue(-1);
    f.Option1[0].setValue(-1);
    f.Option1[2].setValue(-1);
    EXPECT_EQ(f.Option1[0].Value(), 0);
    EXPECT_EQ(f.Option1[2].Value(), -1);
    EXPECT_EQ(f.Option2[0].Value(), -1) << "another container's group is untouched";
    // Option1(0) was released when Option1(2) was chosen, yet it appears once only: losing the
    // selection to another button runs no click.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Option2(0)", "Option1(0)", "Option1(2)"}));
    f.Option1[2].userClick();  // selecting the selected one changes nothing but still clicks
    EXPECT_EQ(clicked.size(), 4u);
    f.Option1[2].setValue(0);  // releasing from code is no choice: no click
    EXPECT_EQ(f.Option1[2].Value(), 0);
    EXPECT_EQ(clicked.size(), 4u);
}

TEST_F(ModelTest, ChangesReachTheObserver) {
    struct Recorder : FormObserver {
        std::vector<std::string> seen;
        void elementChanged(Element& e) override { seen.push_back(e.fullName()); }
        void menuChanged(MenuEntry&) override {}
        void formChanged(Form&) override { seen.push_back("form"); }
    } rec;
    // What the form did while it was being built is not recorded, as the observer comes only now.
    f.setObserver(&rec);
    f.Sprite.setLeft(200);
    f.Sprite.setLeft(200);  // no change, no repaint
    f.Slot[1].setVisible(false);
    f.setCaption("VELMORA");
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"Sprite", "Slot(1)", "form"}));
}

// Text put on top of a box with a line limit reads exactly as the whole text
// put together and cut after its limit's line would.
TEST_F(ModelTest, ABoxWithALineLimitReadsAsItsWholeTextCut) {
    // Finds the ends of the first three lines and drops the third line break with all that
    // follows: five lines "1" to "5" leave "1\r\n2\r\n3". A text with fewer than three breaks
    // comes back whole.
    auto cut = [](std::string text) {
        std::size_t at = 0;
        for (int line = 0; line < 3; ++line, at += 2)
            if ((at = text.find("\r\n", at)) == std::string::npos) return text;
        return text.substr(0, at - 2);
    };
    struct Step {
        bool whole;  // a new whole text, else text put on top
        std::string text;
    };
    // The steps cover text that joins the old first line, empty text, a bare line break, and more
    // lines at once than the limit. Each builds on what the last one left, so their order matters.
    const Step steps[] = {
        {false, "first\r\n"}, {true, "a\r\nb"},        {false, "x\r\n"},       {false, "y\r\nz\r\n"},
        {false, "joins "},     {false, ""},              {false, "\r\n"},        {true, "1\r\n2\r\n3\r\n4\r\n5"},
        {false, "p\r\nq"},    {true, ""},               {false, "\r\n\r\n\r\n\r\n"}, {false, "last\r\n"},
    };
    std::string expected;
    for (const Step& step : steps) {
        // Starting from the text already cut gives the same result as keeping the whole history,
        // because lines pushed past the limit never come back when more is put on top.
        expected = cut(step.whole ? step.text : step.text + expected);
        step.whole ? f.Log.setText(step.text) : f.Log.prependText(step.text);
        EXPECT_EQ(f.Log.Text(), expected) << "after \"" << step.text << "\"";
    }
}

TEST_F(ModelTest, TextPutOnTopReachesTheObserverAsSuch) {
    struct Recorder : FormObserver {
        std::vector<std::string> seen;
        void elementChanged(Element& e) override { seen.push_back("changed " + e.fullName()); }
        void menuChanged(MenuEntry&) override {}
        void formChanged(Form&) override {}
        void textPrepended(Element& e, std::string_view text) override {
            seen.push_back("on top of " + e.fullName() + ": " + std::string(text));
        }
    } rec;
    f.setObserver(&rec);
    f.Log.setText("banner");
    // Taken after the first whole text, so that only the two later changes are measured against
    // it.
    const auto revision = f.Log.textRevision();
    f.Log.prependText("line\r\n");
    EXPECT_EQ(f.Log.textRevision(), revision) << "lines on top are no new whole text";
    f.Log.setText("other");
    EXPECT_GT(f.Log.textRevision(), revision);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"changed Log", "on top of Log: line\r\n", "changed Log"}));
}

// The first show() counts one and the change to 10500 the other. Setting the same size again and
// showing the form a second time add nothing.
TEST_F(ModelTest, ResizeRunsOnTheFirstShowingAndOnRealChanges) {
    int resizes = 0;
    f.onResize = [&] { ++resizes; };
    f.setSize(9960, 9330);  // before the first showing: no event
    f.show();
    f.setSize(9960, 9330);
    f.setSize(10500, 9330);
    f.hide();
    f.show();
    EXPECT_EQ(resizes, 2);
}

// B's interval is half that of A and C, so all three fall due together at 100. They stay still
// until a test enables them.
struct TimerTest : ::testing::Test {
    VirtualScheduler scheduler;
    std::vector<std::string> ticks;
    Timer a{scheduler, "A", 100};
    Timer b{scheduler, "B", 50};
    Timer c{scheduler, "C", 100};
    void SetUp() override {
        // Each handler copies its timer's pointer, since t changes with the loop, and notes the
        // virtual time of the tick: "B@50".
        for (Timer* t : {&a, &b, &c}) t->onTick = [this, t] { ticks.push_back(t->name() + "@" + std::to_string(scheduler.nowMs())); };
    }
};

TEST_F(TimerTest, TicksAtTheSameInstantGoInTheOrderTheTimersWereEnabled) {
    c.setEnabled(true);
    b.setEnabled(true);
    a.setEnabled(true);
    scheduler.advance(100);
    // B ticked at 50 and was due again at 100, yet it keeps its place between C and A: the order
    // comes from the enabling, not from the latest tick.
    EXPECT_EQ(ticks, (std::vector<std::string>{"B@50", "C@100", "B@100", "A@100"}));
}

// The two advances add up to exactly 100. Had either call in between restarted the countdown, the
// tick would come at 160 and the list would be empty.
TEST_F(TimerTest, EnablingAnEnabledTimerDoesNotRestartIt) {
    a.setEnabled(true);
    scheduler.advance(60);
    a.setEnabled(true);
    a.setInterval(100);  // the same interval changes nothing either
    scheduler.advance(40);
    EXPECT_EQ(ticks, (std::vector<std::string>{"A@100"}));
}

TEST_F(TimerTest, ANewIntervalRestartsTheCountdownAndDisablingStopsIt) {
    a.setEnabled(true);
    scheduler.advance(60);
    a.setInterval(200);
    // The new countdown starts at 60, so the tick is due at 260; this stops at 259, one short of
    // it.
    scheduler.advance(199);
    EXPECT_TRUE(ticks.empty());
    scheduler.advance(1);
    EXPECT_EQ(ticks, (std::vector<std::string>{"A@260"}));
    a.setEnabled(false);
    scheduler.advance(1000);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(TimerTest, AHandlerMayStopItsOwnTimerAndStartAnother) {
    // This replaces the handler from SetUp, so A's entry carries no time.
    a.onTick = [this] {
        ticks.push_back("A");
        a.setEnabled(false);
        b.setEnabled(true);
    };
    a.setEnabled(true);
    scheduler.advance(200);
    // A ticks at 100 and starts B at that instant, so B follows at 150 and 200 within the same
    // advance. A, stopped by its own handler, does not tick again at 200.
    EXPECT_EQ(ticks, (std::vector<std::string>{"A", "B@150", "B@200"}));
}

}  // namespace
}  // namespace velmora
