#pragma once
// Shows the game's windows: one real window per loaded form, the keyboard
// and a game controller routed as the game expects, and the application's
// focus reported.
#include "backends/qt/desktop/app_focus.h"
#include "backends/qt/desktop/destroyed_windows.h"
#include "backends/qt/desktop/frame_presses.h"
#include "backends/qt/desktop/screen_saver.h"
#include "backends/qt/input/desktop_repeat.h"
#include "backends/qt/input/game_controller.h"
#include "backends/qt/input/held_keys.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

class QWidget;

namespace velmora {

class App;
class Form;
class FormWindow;

class QtView : public QObject {
public:
    explicit QtView(App& app);
    ~QtView() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mainWindowActive() const;
    Form* formOf(const QWidget* window) const;
    // Whether keys that reach this window of ours are the game's: the main window's own, and those
    // of a window with no keyboard use of its own while the game wants the keyboard in the main
    // window (a compositor may refuse that move until the next key press).
    bool keysForGame(const QWidget* window) const;
    static bool isOurWindow(const QWidget* widget);
    void controllerPress(int code);
    // A control pressed while a box of ours waits for its answer.
    static void boxPress(QWidget* box, int code);
    bool decoyActive() const;
    void decoyPress(int code);
    bool padClick(int code);
    void keepScreenSaverAway();
    void tapAlt(QWidget* focus);

    App& app_;
    std::map<Form*, std::unique_ptr<FormWindow>> windows_;
    AppFocus focus_;
    // The window the game or the player's click last gave the keyboard to.
    Form* keyboardWanted_ = nullptr;
    DesktopRepeat repeat_;
    HeldKeys held_;
    GameController controller_;
    DestroyedWindows destroyed_;
    FramePresses frames_;
    bool tappingAlt_ = false;
    int padMachine_ = 0;  // the machine the pad's directions chose on the machine select
    // The screen saver stays away while a game runs that the pad played in the last minutes.
    ScreenSaverInhibit screenSaver_;
    QElapsedTimer padUsed_;
    QTimer padWatch_;
};

}  // namespace velmora
