/*
 * Owns the main window and passes program events to it. The window is built on first request,
 * wired, announced and loaded, and start() shows it only if loading did not end the program. Key,
 * shortcut and focus events are dropped once ended_ is set or while no window exists.
 */
#include "shell/app.h"

#include "shell/form1.h"
#include "shell/wiring.h"

namespace velmora {

App::App(Services& s) : services(s) {}

App::~App() = default;

MsgAnswer App::msgBox(const std::string& text, MsgIcon icon, MsgButtons buttons, std::optional<std::string> title) {
    return services.boxes.show(MessageBoxRequest{text, std::move(title), icon, buttons});
}

void App::created(Form& form) {
    if (onFormCreated) onFormCreated(form);
    if (form.onLoad) form.onLoad();
}

Form1& App::form1() {
    if (!form1_) {
        // form1_ is set before wiring and loading, so a handler that calls form1() meanwhile gets
        // this window instead of building a second one.
        form1_ = std::make_unique<Form1>(services.scheduler, services.music);
        wire(*this, *form1_);
        created(*form1_);
    }
    return *form1_;
}

void App::start() {
    Form1& f = form1();
    if (!ended_) f.show();
}

Form* App::loadedForm(const std::string& name) const {
    for (Form* f : loadedForms())
        if (f->name() == name) return f;
    return nullptr;
}

std::vector<Form*> App::loadedForms() const {
    std::vector<Form*> forms;
    if (form1_) forms.push_back(form1_.get());
    return forms;
}

void App::end() {
    if (ended_) return;
    // The flag is set before anything is stopped, so a nested call to end() returns at once.
    ended_ = true;
    for (Form* f : loadedForms())
        for (auto& t : f->timers()) t->setEnabled(false);
    if (form1_)
        for (SoundObject* o : form1_->soundObjects()) o->close();
    services.system.endProgram();
}

void App::keyDown(int code) {
    if (ended_ || !form1_) return;
    // Esc and Delete act in every state; other keys only while key preview is on.
    if ((form1_->KeyPreview() || code == 27 || code == 46) && form1_->onKeyDown) form1_->onKeyDown(code);
}

void App::shortcut(const std::string& key) {
    if (ended_ || !form1_) return;
    if (MenuEntry* entry = form1_->menuWithShortcut(key)) entry->userClick();
}

void App::focusLost() {
    if (!ended_ && form1_ && form1_->onLostFocus) form1_->onLostFocus();
}

void App::focusGained() {
    if (!ended_ && form1_ && form1_->onGotFocus) form1_->onGotFocus();
}

void App::closeBox(Form& form) {
    if (ended_) return;
    if (form.onUnload) form.onUnload();
}

}  // namespace velmora
