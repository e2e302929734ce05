// A game controller without hardware: SDL's virtual joystick, attached while
// the program runs, its buttons and left stick read as the keys they stand
// for, and a game played with it through the real view.
#include "backends/qt/input/game_controller.h"
#include "backends/qt/services/qt_view.h"
#include "backends/qt/view/form_window.h"
#include "offscreen_game.h"
#include "pad_game.h"
#include "platform/key_codes.h"
#include "windows/form1.h"
#include "windows/form1/ship.h"
#include "windows/form1/timers.h"
#include "windows/form1/title.h"
#include "windows/form7.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace velmora {
namespace {

struct ControllerTest : ::testing::Test {
    GameController controller;
    std::string heard;

    void SetUp() override {
        // SDL starts on a thread of its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return controller.available(); })) << SDL_GetError();
        controller.onPress = [this](int code) { heard += "+" + std::to_string(code) + " "; };
        controller.onRelease = [this](int code) { heard += "-" + std::to_string(code) + " "; };
    }
    std::string after(const std::function<void()>& act) {
        act();
        controller.update();
        return std::exchange(heard, {});
    }
};

TEST_F(ControllerTest, APadPluggedInWorksAtOnceAndItsControlsAreTheGamesKeys) {
    EXPECT_EQ(controller.attached(), 0);
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    // Told as it was attached: the next turn of the event loop opens it, with no polling before.
    QCoreApplication::processEvents();
    EXPECT_EQ(controller.attached(), 1);

    struct Case {
        std::function<void()> act;
        std::string heard;
    };
    const Case cases[] = {
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true); }, "+37 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_A, true); }, "+32 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_A, false); }, "-32 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false); }, "-37 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true); }, "+39 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false); }, "-39 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true); }, "+38 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, false); }, "-38 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true); }, "+40 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false); }, "-40 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_X, true); }, "+78 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_Y, true); }, "+77 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_START, true); }, "+119 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_BACK, true); }, "+27 "},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_B, true); }, ""},  // no key of the game
        // The stick counts past half way and lets go back within a third.
        {[&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -12000); }, ""},
        {[&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -20000); }, "+37 "},
        {[&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -12000); }, ""},
        {[&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 20000); }, "-37 +39 "},
        {[&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0); }, "-39 "},
        {[&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 32767); }, "+40 "},
        // The d-pad and the stick on one arrow: one press, let go when both are.
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true); }, ""},
        {[&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0); }, ""},
        {[&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false); }, "-40 "},
        {[&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -32768); }, "+38 "},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(after(cases[i].act), cases[i].heard) << "case " << i;

    // Unplugged, it lets go of what it held (Up, X, Y, Start and Back here).
    const std::string lastHeld = after([&] { pad.unplug(); });
    EXPECT_NE(lastHeld.find("-38 "), std::string::npos) << lastHeld;
    EXPECT_EQ(controller.attached(), 0);
}

TEST_F(PadGame, APadMovesTheShipWhileItFiresPausesAndHides) {
    ASSERT_EQ(app.form1().menuMode, -1);
    VirtualPad attached;
    pad = &attached;
    ASSERT_TRUE(QTest::qWaitFor([&] { return SDL_GameControllerFromInstanceID(attached.instance()) != nullptr; }));

    // On the title the pad does what the keys do: Down chooses the first entry, Start runs it as Enter.
    pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_EQ(app.form1().menuCursor, 1);
    pressed(SDL_CONTROLLER_BUTTON_START, true);
    pressed(SDL_CONTROLLER_BUTTON_START, false);
    ASSERT_EQ(app.form1().menuMode, 0);
    scheduler.advance(3000);

    // Left held for a second, A tapped half way: the ship goes on moving after the shot.
    Element& ship = app.form1().ship.Image12;
    const double start = ship.Left();
    pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    scheduler.advance(600);
    pressed(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(app.form1().timers.Timer6.Enabled()) << "A fires";
    pressed(SDL_CONTROLLER_BUTTON_A, false);
    const double atShot = ship.Left();
    scheduler.advance(400);
    pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    const double released = ship.Left();
    scheduler.advance(1000);
    EXPECT_NE(atShot, start);
    EXPECT_NE(released, atShot) << "the held Left stopped at the shot";
    EXPECT_EQ(ship.Left(), released) << "the Left went on after its release";

    // Start pauses; a held arrow does nothing then, and Start goes on.
    pressed(SDL_CONTROLLER_BUTTON_START, true);
    pressed(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_TRUE(app.form1().title.Image58.Visible());
    pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    scheduler.advance(1000);
    EXPECT_EQ(ship.Left(), released);
    pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    pressed(SDL_CONTROLLER_BUTTON_START, true);
    pressed(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_FALSE(app.form1().title.Image58.Visible());

    // Back is the emergency hide: the decoy replaces the game.
    pressed(SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_FALSE(app.form1().Visible());
    EXPECT_TRUE(app.form7().Visible());
}

// A player with only a pad answers every box: A as Return (the default button, or the one the
// directions moved to), Back as Esc.
TEST_F(PadGame, APadAnswersABoxWithItsDefaultOrChosenButton) {
    VirtualPad attached;
    pad = &attached;
    ASSERT_TRUE(QTest::qWaitFor([&] { return SDL_GameControllerFromInstanceID(attached.instance()) != nullptr; }));
    struct Case {
        const char* what;
        std::vector<SDL_GameControllerButton> presses;
        QMessageBox::StandardButton answer;
    };
    const std::vector<Case> cases = {
        {"A", {SDL_CONTROLLER_BUTTON_A}, QMessageBox::Cancel},
        {"Left, then A", {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_A}, QMessageBox::Ok},
        {"Left, Right, then Start", {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                     SDL_CONTROLLER_BUTTON_START}, QMessageBox::Cancel},
        {"Back", {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_BACK}, QMessageBox::Cancel},
    };
    for (const Case& c : cases) {
        // As the game's question boxes are: Cancel the default and the escape.
        QMessageBox box(QMessageBox::Question, "終了", "?", QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box)) << c.what;
        for (SDL_GameControllerButton b : c.presses) {
            pressed(b, true);
            pressed(b, false);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); })) << c.what << " did not answer the box";
        EXPECT_EQ(box.standardButton(box.clickedButton()), c.answer) << c.what;
    }
    EXPECT_EQ(app.form1().menuMode, -1) << "a press for the box reached the game";
}

// Where the keyboard does nothing, the pad clicks: the score board's back button, the machine its
// directions chose, and the decoy's return icon.
TEST_F(PadGame, APadLeavesTheScoreBoardChoosesAMachineAndComesBackFromTheDecoy) {
    VirtualPad attached;
    pad = &attached;
    ASSERT_TRUE(QTest::qWaitFor([&] { return SDL_GameControllerFromInstanceID(attached.instance()) != nullptr; }));
    auto tap = [this](SDL_GameControllerButton b) {
        pressed(b, true);
        pressed(b, false);
    };
    Form1& f1 = app.form1();

    // The title menu's second entry, the score board, by Start; A leaves it once its back button is up.
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    tap(SDL_CONTROLLER_BUTTON_START);
    scheduler.advance(8000);
    ASSERT_TRUE(f1.find("Image67", 0)->Visible()) << "no score board";
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(f1.find("Image67", 0)->Visible()) << "A did not leave the score board";
    EXPECT_EQ(f1.menuMode, -1);

    // The machine select, the entry below; Right, then Down, then A: the second row's second machine.
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(f1.find("Label31")->Visible()) << "no machine select";
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(f1.find("Label31")->Visible()) << "A chose no machine";
    EXPECT_EQ(f1.find("Label15")->Caption(), "Computer");
    EXPECT_EQ(f1.menuMode, -1);

    // Back hides the game behind the decoy; A there is a click on its return icon.
    tap(SDL_CONTROLLER_BUTTON_BACK);
    ASSERT_TRUE(app.form7().Visible());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<FormWindow*>(w); window && &window->form() == &app.form7()) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        }
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(f1.Visible()) << "A did not bring the game back from the decoy";
    EXPECT_FALSE(app.form7().Visible());
}

}  // namespace
}  // namespace velmora
