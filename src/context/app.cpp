#include "context/app.h"

#include "platform/key_codes.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/form5.h"
#include "windows/form7.h"

namespace velmora {

App::App(Services& s, const Wiring& wiring) : services(s), wiring_(wiring) {}

App::~App() = default;

MsgAnswer App::msgBox(const std::string& text, MsgIcon icon, MsgButtons buttons, std::optional<std::string> title) {
    return services.boxes.show(MessageBoxRequest{text, std::move(title), icon, buttons});
}

template <class F>
F& App::ensure(std::unique_ptr<F>& slot) {
    if (!slot) {
        if constexpr (std::is_same_v<F, Form1>) slot = std::make_unique<F>(services.scheduler, services.music);
        else slot = std::make_unique<F>(services.scheduler);
        wiring_.wire(*this, *slot);
        if (onFormCreated) onFormCreated(*slot);
        if (slot->onLoad) slot->onLoad();
    }
    return *slot;
}

template <class F>
void App::destroy(std::unique_ptr<F>& slot) {
    if (onFormDestroyed) onFormDestroyed(*slot);
    slot.reset();
}

Form1& App::form1() { return ensure(form1_); }
Form2& App::form2() { return ensure(form2_); }
Form5& App::form5() { return ensure(form5_); }
Form7& App::form7() { return ensure(form7_); }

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
    if (form2_) forms.push_back(form2_.get());
    if (form5_) forms.push_back(form5_.get());
    if (form7_) forms.push_back(form7_.get());
    return forms;
}

void App::end() {
    if (ended_) return;
    ended_ = true;
    for (Form* f : loadedForms())
        for (auto& t : f->timers()) t->setEnabled(false);
    if (form1_)
        for (SoundObject* o : form1_->soundObjects()) o->close();
    services.system.endProgram();
}

void App::deliver(const std::string& command, const std::function<void()>& handle) {
    if (ended_) return;
    if (onInput) onInput(command, handle);
    else handle();
}

bool App::takesKey(int code) const { return form1_->KeyPreview() || keys::actsInEveryState(code); }

bool App::keyDown(int code) {
    if (ended_ || !form1_ || !takesKey(code)) return false;
    deliver("key " + std::to_string(code), [this, code] {
        // The clock was brought up to the key first: what ran meanwhile may have turned key preview off.
        if (takesKey(code) && form1_->onKeyDown) form1_->onKeyDown(code);
    });
    return true;
}

void App::shortcut(const std::string& key) {
    if (ended_ || !form1_) return;
    deliver("shortcut " + key, [this, key] {
        if (MenuEntry* entry = form1_->menuWithShortcut(key)) entry->userClick();
    });
}

void App::menuClick(MenuEntry& entry) {
    const std::string& form = entry.form().name();
    deliver("menu " + (form == "Form1" ? "" : form + ".") + entry.name(), [&entry] { entry.userClick(); });
}

void App::click(Element& e) {
    deliver("click " + e.form().name() + "." + e.fullName(), [&e] {
        if (e.reachable()) e.userClick();
    });
}

void App::dblClick(Element& e) {
    deliver("second-click " + e.form().name() + "." + e.fullName(), [&e] {
        if (e.reachable()) e.userDblClick();
    });
}

void App::focusLost() {
    if (!form1_) return;
    deliver("focus lost", [this] {
        if (form1_->onLostFocus) form1_->onLostFocus();
    });
}

void App::focusGained() {
    if (!form1_) return;
    deliver("focus gained", [this] {
        // The keyboard came back to the program, but a main window that cannot be seen (behind the
        // decoy, or shrunk to nothing) does not get it: the decoy or the shrunk frame does, and a
        // game paused by the hide stays paused until the player brings the window back.
        if (form1_->Visible() && !form1_->shrunk() && form1_->onGotFocus) form1_->onGotFocus();
    });
}

void App::resize(double width, double height) {
    if (!form1_) return;
    deliver("resize " + formatNumber(width) + " " + formatNumber(height),
            [this, width, height] { form1_->setSize(width, height); });
}

void App::closeBox(Form& form) {
    deliver("close " + form.name(), [this, &form] {
        if (form.onUnload) form.onUnload();
        // The settings dialog and the version window are destroyed by their close boxes;
        // the next use creates them anew.
        if (!ended_) discard(form);
    });
}

void App::discard(Form& form) {
    if (&form == form2_.get()) destroy(form2_);
    else if (&form == form5_.get()) destroy(form5_);
}

}  // namespace velmora
