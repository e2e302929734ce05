#pragma once
// The real window of one form: the model's elements as a painted canvas of
// panels plus native widgets, its menu bar and status bar, kept in step with
// the model both ways.
#include "platform/form.h"

#include <QMainWindow>
#include <QPointer>

#include <QString>

#include <functional>
#include <map>
#include <optional>

class QAction;
class QLabel;

namespace velmora {

class App;
class PanelWidget;

class FormWindow : public QMainWindow, public FormObserver {
public:
    // Now: every widget at once. InSlices: the widgets come a few at a time
    // while the event loop has nothing else to do (the request box may be open
    // meanwhile), and all at once when the window is first needed.
    enum class Build { Now, InSlices };
    FormWindow(App& app, Form& form, Build build = Build::Now);
    ~FormWindow() override;

    Form& form() const { return form_; }
    // The native widget that shows an element, or nullptr for painted elements.
    QWidget* nativeWidget(const Element& e);
    // The form is going away: the window lets go of it and hides until Qt deletes it.
    void detach();
    // The window this one is a dialog of: the window manager keeps it above its owner,
    // also while the game hands the keyboard to the owner, and minimises it with its owner.
    void setOwner(QWidget* owner);
    // The application the window says it belongs to while it shows a caption or an icon, for a
    // window that plays another program; without, the program's own.
    void setApplication(const QString& name) { application_ = name; }

    // Whether the window has anything of its own that works with the keyboard: controls or a menu bar.
    bool takesKeys();
    // The game asked for this window to have the keyboard.
    std::function<void()> onFocusRequested;

    void elementChanged(Element& e) override;
    void menuChanged(MenuEntry& m) override;
    void formChanged(Form& f) override;
    void focusRequested(Form& f) override;
    void textPrepended(Element& e, std::string_view text) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Makes the widgets still to be made; the window is then in step with its form.
    void finishBuild();
    void refuseMaximise();
    void nameApplication();
    void buildSlice();
    void buildStep();
    void drawAhead();
    void buildMenus(QWidget* parentMenu, const std::vector<std::unique_ptr<MenuEntry>>& entries);
    void buildElement(Element& e);
    QWidget* containerWidget(Element* container) const;
    QWidget* createNative(Element& e, QWidget* parent);
    void syncWidget(Element& e, QWidget* w);
    void syncNative(Element& e, QWidget* w);
    void syncMenu(MenuEntry& m, QAction* a);
    QSize pixelSizeFor(double width, double height) const;
    double frameHeight() const;
    QSize controlsSize() const;
    QCursor cursorFor(Pointer p) const;

    App& app_;
    Form& form_;
    PanelWidget* root_;
    QLabel* status_ = nullptr;
    Element* statusElement_ = nullptr;
    std::map<const Element*, PanelWidget*> panels_;
    std::map<const Element*, QWidget*> natives_;
    std::map<const MenuEntry*, QAction*> actions_;
    bool menusBuilt_ = false;
    std::size_t elementsBuilt_ = 0;
    bool built_ = false;
    QMetaObject::Connection idle_;
    bool syncingSize_ = false;
    bool centred_ = false;
    bool keepsNormalState_ = false;
    bool detached_ = false;
    QPointer<QWidget> owner_;
    std::optional<QString> application_;
    std::optional<QString> named_;  // the application the window names now; none: the program's own
};

}  // namespace velmora
