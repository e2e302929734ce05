#include "backends/qt/qt_view.h"

#include "backends/qt/form_window.h"
#include "backends/qt/keys.h"
#include "context/app.h"
#include "platform/key_codes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QWidget>

namespace velmora {

QtView::QtView(App& app) : app_(app) {
    app_.onFormCreated = [this](Form& f) {
        auto window = std::make_unique<FormWindow>(app_, f, FormWindow::Build::InSlices);
        // The dialogs belong to the main window, which always comes first.
        Form* main = app_.loadedForm("Form1");
        if (f.fixedSize() && main && main != &f) window->setOwner(windows_.at(main).get());
        windows_[&f] = std::move(window);
    };
    // A form may go while its own window is handling the close box: let Qt delete the window later.
    app_.onFormDestroyed = [this](Form& f) {
        auto it = windows_.find(&f);
        if (it == windows_.end()) return;
        it->second->detach();
        it->second.release()->deleteLater();
        windows_.erase(it);
    };
    qApp->installEventFilter(this);
    // Focus is the application's: another program was activated, not one of our own windows or boxes.
    focus_.onLost = [this] { app_.focusLost(); };
    focus_.onGained = [this] { app_.focusGained(); };
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive || s == Qt::ApplicationInactive) focus_.changed(s == Qt::ApplicationActive);
    });
}

QtView::~QtView() {
    qApp->removeEventFilter(this);
    app_.onFormCreated = nullptr;
    app_.onFormDestroyed = nullptr;
}

bool QtView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        // Our windows and boxes coming up; menus and tool tips take no keyboard of their own.
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool ours =
            widget && widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
        if (ours) {
            if (event->type() == QEvent::Show)
                focus_.windowShown();
            else
                focus_.windowActivated();
        }
        return false;
    }
    if (event->type() == QEvent::Shortcut && !app_.ended()) {
        // The menu shortcuts go to the game as such, not as clicks on their entries.
        const QKeyCombination key = static_cast<QShortcutEvent*>(event)->key()[0];
        const int code = key.keyboardModifiers() == Qt::NoModifier ? virtualKeyCode(key.key()) : 0;
        if (code != keys::kF1 && code != keys::kF8) return false;
        app_.shortcut(code == keys::kF1 ? "F1" : "F8");
        return true;
    }
    if (event->type() != QEvent::KeyPress || app_.ended()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    Form* main = app_.loadedForm("Form1");
    // The menu bar, opened from the keyboard (Alt), keeps the keys that move through it.
    if (!widget || !main || qobject_cast<QMenuBar*>(widget)) return false;
    auto it = windows_.find(main);
    if (it == windows_.end() || widget->window() != it->second.get()) return false;
    int code = virtualKeyCode(static_cast<QKeyEvent*>(event)->key());
    // F1 and F8 belong to their menu entries.
    if (code == 0 || code == keys::kF1 || code == keys::kF8) return false;
    return app_.keyDown(code);
}

}  // namespace velmora
