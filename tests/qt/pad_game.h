#pragma once
// A game controller without hardware, SDL's virtual joystick, and the whole
// game with its windows drawn by the real view on Qt's offscreen platform,
// played with it.
#include "backends/qt/services/qt_view.h"
#include "backends/qt/view/form_window.h"
#include "offscreen_game.h"
#include "windows/form1.h"

#include <QApplication>
#include <QTest>

#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {

// A pad with every button and axis SDL knows, in SDL's own order.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = "VELMORA test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() { unplug(); }
    void unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
    }
    bool attached() const { return joystick_ != nullptr; }
    SDL_JoystickID instance() const { return SDL_JoystickInstanceID(joystick_); }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, a, value); }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// The whole game, its windows drawn by the real view, played with the pad.
struct PadGame : VirtualGame {
    std::unique_ptr<QtView> view;
    VirtualPad* pad = nullptr;

    void SetUp() override {
        view = std::make_unique<QtView>(app);
        // The view's controller starts SDL on a thread of its own; a pad is attached once it has.
        ASSERT_TRUE(QTest::qWaitFor([] { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; }));
        app.start();
        scheduler.advance(20000);  // the intro and the loading
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<FormWindow*>(w); window && &window->form() == &app.form1()) {
                window->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            }
    }
    void TearDown() override { view.reset(); }
    // The pad's state as SDL reads it once a frame.
    void pressed(SDL_GameControllerButton b, bool down) {
        pad->button(b, down);
        SDL_GameController* read = SDL_GameControllerFromInstanceID(pad->instance());
        ASSERT_TRUE(QTest::qWaitFor([&] { return read && SDL_GameControllerGetButton(read, b) == down; }));
    }
};

}  // namespace velmora
