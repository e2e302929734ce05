#pragma once
// The running program: its services, its windows (created on first
// reference) and the user's input as the window system delivers it. Every
// behaviour unit reaches the rest of the game through this one object.
// It stands below every subsystem: it names none of their handlers, and the
// wiring above them all connects each window to its handlers as it is created.
#include "platform/form.h"
#include "platform/services.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class Form1;
class Form2;
class Form5;
class Form7;

class App;

// Connects a window's events, timers and menu entries to their handlers.
class Wiring {
public:
    virtual ~Wiring() = default;
    virtual void wire(App& app, Form1& f) const = 0;
    virtual void wire(App& app, Form2& d) const = 0;
    virtual void wire(App& app, Form5& d) const = 0;
    virtual void wire(App& app, Form7& d) const = 0;
};

class App {
public:
    App(Services& services, const Wiring& wiring);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Services& services;
    Scheduler& scheduler() { return services.scheduler; }
    Clock& clock() { return services.clock; }
    Random& random() { return services.random; }
    System& system() { return services.system; }
    MsgAnswer msgBox(const std::string& text, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok,
                     std::optional<std::string> title = std::nullopt);

    // The load of the main window, then its first showing.
    void start();
    // The first reference to a window creates it hidden and runs its load.
    Form1& form1();
    Form2& form2();
    Form5& form5();
    Form7& form7();
    Form* loadedForm(const std::string& name) const;  // nullptr while not loaded
    std::vector<Form*> loadedForms() const;

    // The program has ended; nothing runs after that.
    bool ended() const { return ended_; }
    void end();

    // Input as the window system delivers it.
    // A key reaches the main window's key handler while key preview is on; Esc and
    // Delete reach it in every state. False when the key does not reach the game,
    // so that the window may give it to the desktop instead.
    bool keyDown(int code);
    void shortcut(const std::string& key);
    void menuClick(MenuEntry& entry);
    void click(Element& e);
    // The second click of a double click; its first came through click().
    void dblClick(Element& e);
    void focusLost();
    // Reaches the main window only while it can be seen.
    void focusGained();
    void resize(double width, double height);  // the user gives Form1 this outer size
    void closeBox(Form& form);
    // Drops the settings dialog or the version window without its unload
    // handler, as its close box does; the next reference creates it anew.
    void discard(Form& form);

    // Each input goes through this when it is set, named as the scenario
    // runner's command ("key 13", "click Form1.Label4"): the real back-end
    // brings its clock up to the moment of the input and may record it.
    std::function<void(const std::string& command, const std::function<void()>& handle)> onInput;

    // The view follows windows as they come and go.
    std::function<void(Form&)> onFormCreated;
    std::function<void(Form&)> onFormDestroyed;

private:
    template <class F>
    F& ensure(std::unique_ptr<F>& slot);
    template <class F>
    void destroy(std::unique_ptr<F>& slot);
    void deliver(const std::string& command, const std::function<void()>& handle);
    bool takesKey(int code) const;

    const Wiring& wiring_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form5> form5_;
    std::unique_ptr<Form7> form7_;
    bool ended_ = false;
};

}  // namespace velmora
