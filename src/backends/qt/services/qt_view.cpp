#include "backends/qt/services/qt_view.h"

#include "backends/qt/input/qt_key_codes.h"
#include "backends/qt/view/form_window.h"
#include "context/app.h"
#include "platform/game_keys.h"
#include "platform/key_codes.h"
#include "windows/form1.h"
#include "windows/form1/machines.h"
#include "windows/form1/menus.h"
#include "windows/form1/scoreboard.h"
#include "windows/form1/timers.h"
#include "windows/form7.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QTimer>
#include <QWidget>

namespace velmora {

QtView::QtView(App& app)
    : app_(app), held_(app.scheduler(), repeat_.timing(), [this](int code) { return app_.keyDown(code); }) {
    repeat_.onChanged = [this](RepeatTiming timing) { held_.setTiming(timing); };
    app_.onFormCreated = [this](Form& f) {
        auto window = std::make_unique<FormWindow>(app_, f, FormWindow::Build::InSlices);
        // The dialogs belong to the main window, which always comes first.
        Form* main = app_.loadedForm("Form1");
        if (f.fixedSize() && main && main != &f) window->setOwner(windows_.at(main).get());
        // The decoy plays a database program of its own.
        if (f.name() == "Form7") window->setApplication(QStringLiteral("dobrix"));
        window->onFocusRequested = [this, &f] { keyboardWanted_ = &f; };
        windows_[&f] = std::move(window);
    };
    // A form may go while its own window is handling the close box: let Qt delete the window later.
    app_.onFormDestroyed = [this](Form& f) {
        auto it = windows_.find(&f);
        if (it == windows_.end()) return;
        if (keyboardWanted_ == &f) keyboardWanted_ = nullptr;
        it->second->detach();
        it->second.release()->deleteLater();
        windows_.erase(it);
    };
    // A window destroyed under the program was closed by the window system, as its close box does.
    destroyed_.onDestroyed = [this](WId id) {
        for (auto& [form, window] : windows_) {
            if (window->internalWinId() != id) continue;
            Form* closed = form;
            QTimer::singleShot(0, window.get(), [this, closed] {
                if (!app_.ended() && windows_.count(closed)) app_.closeBox(*closed);
            });
        }
    };
    qApp->installEventFilter(this);
    // Focus is the application's: another program was activated, not one of our own windows or boxes.
    focus_.onLost = [this] { app_.focusLost(); };
    focus_.onGained = [this] { app_.focusGained(); };
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive || s == Qt::ApplicationInactive) focus_.changed(s == Qt::ApplicationActive);
    });
    // A drag of one of our windows by its frame, which the compositor may take the keyboard for.
    frames_.onPressed = [this] { focus_.framePressed(); };
    frames_.onReleased = [this] { focus_.buttonReleased(); };
    // The controller's buttons are keys of the main window: they act while it has the keyboard. A box
    // of ours waiting for its answer takes them first, also where nobody gave it the keyboard.
    controller_.onPress = [this](int code) {
        padUsed_.start();
        keepScreenSaverAway();
        QWidget* box = QApplication::activeModalWidget();
        if (box && (!QApplication::activeWindow() || QApplication::activeWindow() == box)) boxPress(box, code);
        else if (decoyActive()) decoyPress(code);
        else if (mainWindowActive() && !padClick(code)) controllerPress(code);
    };
    controller_.onRelease = [this](int code) { held_.release(code); };
    padWatch_.setInterval(1000);
    QObject::connect(&padWatch_, &QTimer::timeout, this, [this] { keepScreenSaverAway(); });
}

QtView::~QtView() {
    qApp->removeEventFilter(this);
    app_.onFormCreated = nullptr;
    app_.onFormDestroyed = nullptr;
}

bool QtView::mainWindowActive() const {
    auto it = windows_.find(app_.loadedForm("Form1"));
    return it != windows_.end() && QApplication::activeWindow() == it->second.get();
}

Form* QtView::formOf(const QWidget* window) const {
    for (auto& [form, w] : windows_)
        if (w.get() == window) return form;
    return nullptr;
}

bool QtView::keysForGame(const QWidget* window) const {
    Form* main = app_.loadedForm("Form1");
    Form* form = formOf(window);
    if (!main || !form) return false;
    if (form == main) return true;
    return keyboardWanted_ == main && !windows_.at(form)->takesKeys();
}

bool QtView::isOurWindow(const QWidget* widget) {
    // Menus and tool tips take no keyboard of their own.
    return widget && widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

void QtView::controllerPress(int code) {
    // Start pauses a game as F8 does, through its menu entry; where there is no game to pause it
    // chooses, as Enter does, so that the pad alone gets from the title menu into a game.
    const keys::GameKey* shortcut = keys::menuShortcut(code);
    if (!shortcut) held_.press(code);
    else if (app_.form1().findMenu(shortcut->menuEntry)->Enabled()) app_.shortcut(shortcut->name);
    else held_.press(keys::kEnter);
}

void QtView::keepScreenSaverAway() {
    // The desktop counts the keyboard and the mouse as the player's presence, not the pad.
    constexpr qint64 kPadRecentMs = 3 * 60 * 1000;
    const bool recent = padUsed_.isValid() && padUsed_.elapsed() < kPadRecentMs;
    Form* main = app_.loadedForm("Form1");
    // A game runs, unpaused, exactly while its deal timer does.
    const bool running = !app_.ended() && main && app_.form1().timers.Timer1.Enabled();
    screenSaver_.setWanted(recent && running);
    if (!recent) padWatch_.stop();
    else if (!padWatch_.isActive()) padWatch_.start();
}

bool QtView::decoyActive() const {
    Form* decoy = app_.loadedForm("Form7");
    auto it = windows_.find(decoy);
    return it != windows_.end() && QApplication::activeWindow() == it->second.get();
}

// The decoy's return icon is for the mouse alone: A or Start stands for its click.
void QtView::decoyPress(int code) {
    if (code == keys::kSpace || code == keys::kF8) app_.click(app_.form7().Picture1);
}

// Where the game's keys do nothing, the pad's press stands for a click on the element the keyboard's
// choice would take: the score board's back button; on the machine select, the machine the directions
// moved to, which has the window's keyboard focus to show it. True when the press was such a click.
bool QtView::padClick(int code) {
    const bool choose = code == keys::kSpace || code == keys::kF8;
    Element& back = app_.form1().scoreboard.Image67_0;
    if (back.Visible() && back.Enabled()) {
        if (choose) app_.click(back);
        return choose;
    }
    // The machine select is up while its heading shows.
    ElementArray& machines = app_.form1().machines.Option1;
    const int count = static_cast<int>(machines.members().size());
    if (count == 0 || !app_.form1().machines.Label31.Visible()) return false;
    // Two rows of five: left and right move along a row, up and down between the rows.
    int step = 0;
    if (code == keys::kLeft) step = -1;
    else if (code == keys::kRight) step = 1;
    else if (code == keys::kUp || code == keys::kDown) step = count / 2;
    if (step != 0) {
        padMachine_ = ((padMachine_ + step) % count + count) % count;
        if (QWidget* w = windows_.at(app_.loadedForm("Form1"))->nativeWidget(machines[padMachine_])) w->setFocus();
        return true;
    }
    if (choose) app_.click(machines[padMachine_]);
    return choose;
}

void QtView::boxPress(QWidget* box, int code) {
    // A (and Start) answer as Return does, with the default or the focused button; the directions move
    // between the buttons as Tab and Shift+Tab do; Back is Esc, the box's escape button.
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (code == keys::kSpace || code == keys::kF8) key = Qt::Key_Return;
    else if (code == keys::kEscape) key = Qt::Key_Escape;
    else if (code == keys::kRight || code == keys::kDown) key = Qt::Key_Tab;
    else if (code == keys::kLeft || code == keys::kUp) key = Qt::Key_Backtab, modifiers = Qt::ShiftModifier;
    else return;
    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

void QtView::tapAlt(QWidget* focus) {
    // F10 is the desktop's other key for the menu bar's keyboard mode, which Qt's menu bar enters
    // and leaves only on a lone Alt tap in its window: F10 is handed to it as one, which the game
    // does not see.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    tappingAlt_ = true;
    QCoreApplication::sendEvent(focus, &press);
    QCoreApplication::sendEvent(focus, &release);
    tappingAlt_ = false;
}

bool QtView::eventFilter(QObject* watched, QEvent* event) {
    if (tappingAlt_) return false;
    if (event->type() == QEvent::KeyRelease) {
        // Released wherever the keyboard has gone meanwhile.
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) held_.keyUp(virtualKeyCode(key->key()), key->timestamp());
        return false;
    }
    if (event->type() == QEvent::WindowDeactivate) {
        // Another window has the keyboard (ours or another program's): its key releases may never come here.
        auto* widget = qobject_cast<QWidget*>(watched);
        auto it = windows_.find(app_.loadedForm("Form1"));
        if (widget && it != windows_.end() && widget->window() == it->second.get()) held_.releaseAll();
        return false;
    }
    if (event->type() == QEvent::WindowStateChange) {
        // A minimised main window puts the game out of sight, whichever window has the keyboard.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && formOf(widget) == app_.loadedForm("Form1"))
            focus_.mainMinimised(widget->isMinimized());
        return false;
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::WindowActivate) {
        // Our windows and boxes coming, going and taking the keyboard.
        if (isOurWindow(qobject_cast<QWidget*>(watched))) {
            if (event->type() == QEvent::Show)
                focus_.windowShown();
            else if (event->type() == QEvent::Hide)
                focus_.windowHidden();
            else
                focus_.windowActivated();
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // A click chooses the window the player works in.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget)
            if (Form* form = formOf(widget->window())) keyboardWanted_ = form;
        return false;
    }
    if (event->type() == QEvent::Shortcut && !app_.ended()) {
        // The menu shortcuts go to the game as such, not as clicks on their entries.
        const QKeyCombination key = static_cast<QShortcutEvent*>(event)->key()[0];
        const int code = key.keyboardModifiers() == Qt::NoModifier ? virtualKeyCode(key.key()) : 0;
        const keys::GameKey* shortcut = keys::menuShortcut(code);
        if (!shortcut) return false;
        app_.shortcut(shortcut->name);
        return true;
    }
    if (event->type() != QEvent::KeyPress || app_.ended()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    Form* main = app_.loadedForm("Form1");
    if (!widget || !main || !keysForGame(widget->window())) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = virtualKeyCode(key->key());
    if (code == keys::kF10 && key->modifiers() == Qt::NoModifier && formOf(widget->window()) == main) {
        auto* bar = qobject_cast<QMenuBar*>(windows_.at(main)->menuWidget());
        if (bar && bar->isVisible()) {
            if (!key->isAutoRepeat()) tapAlt(widget);
            return true;
        }
    }
    // The menu bar, opened from the keyboard (Alt, F10), keeps the keys that move through it.
    if (qobject_cast<QMenuBar*>(widget)) return false;
    // The menu shortcuts belong to their menu entries.
    if (code == 0 || keys::menuShortcut(code)) return false;
    // The desktop's own repeats of a key the window repeats itself would count twice.
    if (key->isAutoRepeat() && held_.holds(code)) return true;
    return held_.keyDown(code, key->timestamp());
}

}  // namespace velmora
