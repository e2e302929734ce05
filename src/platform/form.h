#pragma once
// A window with its named elements, timers, menu entries and window-level
// variables. Subclasses declare their contents as members; the window keeps
// an index by name for the view and the scenario runner.
#include "platform/element.h"
#include "platform/menu.h"
#include "platform/timer.h"

#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Form;

// The view of a window: told of every change so it repaints only that.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void elementChanged(Element& e) = 0;
    virtual void menuChanged(MenuEntry& m) = 0;
    virtual void formChanged(Form& f) = 0;
    virtual void focusRequested(Form&) {}
    // Text put on top of a text box with a line limit; the oldest lines
    // beyond the limit have gone from its bottom.
    virtual void textPrepended(Element& e, std::string_view) { elementChanged(e); }
};

class Form {
public:
    Form(Scheduler& scheduler, std::string name);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string v);
    const PictureRef& Icon() const { return icon_; }
    void setIcon(PictureRef p);
    // Outer size in twips; a real change runs the resize handler once the window has been shown.
    double Width() const { return width_; }
    double Height() const { return height_; }
    // Shrunk to nothing by the emergency hide: still shown, but 0 x 0.
    bool shrunk() const { return width_ == 0 && height_ == 0; }
    void setWidth(double v) { setSize(v, height_); }
    void setHeight(double v) { setSize(width_, v); }
    void setSize(double width, double height);
    bool Visible() const { return visible_; }
    void show();
    void hide();
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool v) { keyPreview_ = v; }
    Pointer MousePointer() const { return pointer_; }
    void setMousePointer(Pointer p);
    // Gives this window the keyboard; headless, nothing holds the keyboard.
    void takeFocus() {
        if (observer_) observer_->focusRequested(*this);
    }
    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);
    // Shown first in the middle of the screen rather than where the system puts new windows.
    bool centred() const { return centred_; }
    void setCentred(bool v) { centred_ = v; }
    // A dialog-like window with a fixed border; the view honours it.
    bool fixedSize() const { return fixedSize_; }
    void setFixedSize(bool v) { fixedSize_ = v; }
    // A helper window the desktop's task bar leaves out.
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool v) { showInTaskbar_ = v; }

    std::function<void()> onLoad;
    std::function<void()> onUnload;  // the window system's close box
    std::function<void()> onResize;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void(int)> onKeyDown;

    Element* find(const std::string& name, int index = -1) const;
    ElementArray* findArray(const std::string& name) const;
    Timer* findTimer(const std::string& name) const;
    MenuEntry* findMenu(const std::string& name) const;
    const std::deque<std::unique_ptr<Element>>& elements() const { return elements_; }
    const std::vector<std::unique_ptr<MenuEntry>>& menuBar() const { return menuBar_; }
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
    // The menu entry that owns a shortcut key ("F1"), if any.
    MenuEntry* menuWithShortcut(const std::string& key) const;

    // Window-level variables and other named objects, for the scenario runner.
    std::optional<Element::Accessor> variable(const std::string& name) const;
    std::optional<Element::Accessor> objectProperty(const std::string& object, const std::string& prop) const;
    bool hasObject(const std::string& object) const { return objects_.count(object) != 0; }

    void setObserver(FormObserver* o) { observer_ = o; }
    FormObserver* observer() const { return observer_; }
    void elementChanged(Element& e) {
        if (observer_) observer_->elementChanged(e);
    }
    void menuChanged(MenuEntry& m) {
        if (observer_) observer_->menuChanged(m);
    }
    void textPrepended(Element& e, std::string_view text) {
        if (observer_) observer_->textPrepended(e, text);
    }
    void registerMenu(MenuEntry& m) { menus_[m.name()] = &m; }
    int nextZOrder() { return zCounter_++; }

    // Declaration of the window's contents.
    Element& add(Kind kind, const std::string& name, Element* container = nullptr);
    Element& add(Kind kind, ElementArray& array, int index, Element* container = nullptr);
    ElementArray& array(const std::string& name);
    Timer& timer(const std::string& name, int interval = 0);
    MenuEntry& menu(const std::string& name, const std::string& caption);

    template <class T>
    void variable(const std::string& name, T& ref);
    // A window-level variable the window keeps itself, declared and registered in one place.
    template <class T>
    T& newVariable(const std::string& name, T initial) {
        auto& held = *static_cast<T*>(heldVariables_.emplace_back(std::make_shared<T>(std::move(initial))).get());
        variable(name, held);
        return held;
    }
    void object(const std::string& name, std::map<std::string, Element::Accessor> props) {
        objects_[name] = std::move(props);
    }

private:
    void changed();

    Scheduler& scheduler_;
    std::string name_;
    std::string caption_;
    PictureRef icon_;
    double width_ = 4800;
    double height_ = 3600;
    bool visible_ = false;
    bool shownOnce_ = false;
    bool keyPreview_ = false;
    bool fixedSize_ = false;
    bool showInTaskbar_ = true;
    bool centred_ = false;
    Pointer pointer_ = Pointer::Default;
    Color backColor_ = 0x000000;
    FormObserver* observer_ = nullptr;
    int zCounter_ = 0;

    std::deque<std::unique_ptr<Element>> elements_;
    std::map<std::string, Element*> byName_;
    std::map<std::string, std::unique_ptr<ElementArray>> arrays_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<MenuEntry>> menuBar_;
    std::map<std::string, MenuEntry*> menus_;
    std::map<std::string, Element::Accessor> variables_;
    std::vector<std::shared_ptr<void>> heldVariables_;
    std::map<std::string, std::map<std::string, Element::Accessor>> objects_;
};

template <class T>
void Form::variable(const std::string& name, T& ref) {
    Element::Accessor a;
    if constexpr (std::is_same_v<T, std::string>) {
        a.type = ValueType::Text;
        a.get = [&ref] { return Value::ofText(ref); };
        a.set = [&ref](const Value& v) { ref = v.text; };
    } else if constexpr (std::is_same_v<T, float>) {
        a.type = ValueType::Number;
        a.get = [&ref] { return Value::ofSingle(ref); };
        a.set = [&ref](const Value& v) { ref = static_cast<float>(v.number); };
    } else {
        static_assert(std::is_arithmetic_v<T>, "window-level variables are numbers or texts");
        a.type = ValueType::Number;
        a.get = [&ref] { return Value::ofNumber(static_cast<double>(ref)); };
        // A whole number within the variable's range, which a caller keeps to; a fraction is cut off.
        if constexpr (std::is_integral_v<T>) {
            a.range = std::pair{double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max())};
            a.set = [&ref](const Value& v) { ref = static_cast<T>(static_cast<long long>(v.number)); };
        } else
            a.set = [&ref](const Value& v) { ref = static_cast<T>(v.number); };
    }
    variables_[name] = std::move(a);
}

}  // namespace velmora
