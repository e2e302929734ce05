/*
 * Turns the dotted paths of a scenario script into something that can be read or set. resolvePath
 * splits the path and hands it to the app, form or member resolver, which returns an accessor
 * whose getter runs at each read, not at resolving. parseValue then converts the script's text by
 * that accessor's type. Bad names and values end in a ScriptError, while a window that is not
 * loaded is an ordinary result. Accessors hold plain pointers and references, so they are usable
 * only while the session and window exist.
 */
#include "tools/scenario/paths.h"

#include "platform/picture.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t pos = text.find(sep, start);
        // At the last part pos is npos, and the huge count makes substr take the rest. Empty parts
        // are kept, so "Form1..Left" gives three parts and an empty text gives one.
        parts.push_back(text.substr(start, pos - start));
        if (pos == std::string::npos) return parts;
        start = pos + 1;
    }
}

// The setter stays an empty std::function, which marks the value as read-only; calling it would
// throw, so it has to be tested first.
Element::Accessor readOnly(ValueType type, std::function<Value()> get) { return {type, std::move(get), {}}; }

const char* iconName(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information: return "information";
        case MsgIcon::Question: return "question";
        case MsgIcon::Error: return "error";
        case MsgIcon::None: break;
    }
    return "none";
}

// A line break prints as \n whatever characters the program used for it.
std::string boxText(const std::string& text) {
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR LF and a lone CR each become one line feed, so "a\r\nb\rc" turns into three lines;
        // skipping the LF after a CR keeps the pair from counting twice.
        if (text[i] == '\r') {
            lf += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            lf += text[i];
        }
    }
    return lf;
}

Resolved appPath(Session& s, const std::string& prop) {
    if (prop == "ended") return {readOnly(ValueType::Boolean, [&s] { return Value::ofBool(s.app.ended()); })};
    if (prop == "beeps") return {readOnly(ValueType::Number, [&s] { return Value::ofNumber(s.system.beeps); })};
    if (prop == "msgboxes")
        return {readOnly(ValueType::Number, [&s] { return Value::ofNumber(double(s.boxes.shown().size())); })};
    if (prop == "now") return {readOnly(ValueType::Text, [&s] { return Value::ofText(s.clock.now().iso()); })};
    if (prop == "lastMsgbox")
        return {readOnly(ValueType::Text, [&s] {
            if (s.boxes.shown().empty()) return Value::ofText("none");
            const ShownBox& b = s.boxes.shown().back();
            // Five fields: icon, title, text, buttons and answer, such as
            // information|Setup|Done|OK|OK. A box without a title leaves that field empty, and a
            // bar inside the text is not escaped.
            return Value::ofText(std::string(iconName(b.box.icon)) + "|" + b.box.title.value_or("") + "|" +
                                 boxText(b.box.text) + "|" + (b.box.buttons == MsgButtons::Ok ? "OK" : "OK,Cancel") +
                                 "|" + (b.answer == MsgAnswer::Ok ? "OK" : "Cancel"));
        })};
    throw ScriptError("unknown property 'app." + prop + "'");
}

Resolved formPath(Form& f, const std::string& prop) {
    Form* fp = &f;
    auto number = [fp](auto get, auto set) {
        return Element::Accessor{ValueType::Number, [get] { return Value::ofNumber(get()); },
                                 [set](const Value& v) { set(v.number); }};
    };
    if (prop == "Caption")
        return {{ValueType::Text, [fp] { return Value::ofText(fp->Caption()); },
                 [fp](const Value& v) { fp->setCaption(v.text); }},
                fp};
    if (prop == "Width") return {number([fp] { return fp->Width(); }, [fp](double v) { fp->setWidth(v); }), fp};
    if (prop == "Height") return {number([fp] { return fp->Height(); }, [fp](double v) { fp->setHeight(v); }), fp};
    if (prop == "Visible")
        return {{ValueType::Boolean, [fp] { return Value::ofBool(fp->Visible()); },
                 [fp](const Value& v) { v.boolean ? fp->show() : fp->hide(); }},
                fp};
    if (prop == "KeyPreview")
        return {{ValueType::Boolean, [fp] { return Value::ofBool(fp->KeyPreview()); },
                 [fp](const Value& v) { fp->setKeyPreview(v.boolean); }},
                fp};
    if (prop == "Icon")
        return {{ValueType::Picture, [fp] { return Value::ofPicture(fp->Icon()); },
                 [fp](const Value& v) { fp->setIcon(v.picture); }},
                fp};
    // Reached only for a loaded window; resolvePath answers False itself for the others.
    if (prop == "Loaded") return {readOnly(ValueType::Boolean, [] { return Value::ofBool(true); }), fp};
    // Registered variables come last, so one named like a property above could not be reached by
    // its name.
    if (auto var = f.variable(prop)) return {*var, fp};
    throw ScriptError("unknown property or variable '" + f.name() + "." + prop + "'");
}

Resolved memberPath(Form& f, const std::string& member, const std::string& prop) {
    auto [name, index] = splitIndex(member);
    if (Element* e = f.find(name, index)) {
        auto a = e->property(prop);
        if (!a) throw ScriptError("unknown property '" + prop + "' of " + f.name() + "." + member);
        return {*a, &f};
    }
    // Timers, menu entries and other objects are looked up without an index; an indexed name such
    // as Timer1(0) goes straight to the error at the end.
    if (index < 0) {
        if (Timer* t = f.findTimer(name)) {
            if (prop == "Enabled")
                return {{ValueType::Boolean, [t] { return Value::ofBool(t->Enabled()); },
                         [t](const Value& v) { t->setEnabled(v.boolean); }},
                        &f};
            if (prop == "Interval")
                return {{ValueType::Number, [t] { return Value::ofNumber(t->Interval()); },
                         [t](const Value& v) { t->setInterval(int(v.number)); }},
                        &f};
            throw ScriptError("unknown property '" + prop + "' of timer " + f.name() + "." + name);
        }
        if (MenuEntry* m = f.findMenu(name)) {
            auto flag = [m](auto get, auto set) {
                return Element::Accessor{ValueType::Boolean, [m, get] { return Value::ofBool((m->*get)()); },
                                         [m, set](const Value& v) { (m->*set)(v.boolean); }};
            };
            if (prop == "Enabled") return {flag(&MenuEntry::Enabled, &MenuEntry::setEnabled), &f};
            if (prop == "Checked") return {flag(&MenuEntry::Checked, &MenuEntry::setChecked), &f};
            if (prop == "Visible") return {flag(&MenuEntry::Visible, &MenuEntry::setVisible), &f};
            if (prop == "Caption")
                return {{ValueType::Text, [m] { return Value::ofText(m->Caption()); },
                         [m](const Value& v) { m->setCaption(v.text); }},
                        &f};
            throw ScriptError("unknown property '" + prop + "' of menu entry " + f.name() + "." + name);
        }
        if (f.hasObject(name)) {
            if (auto a = f.objectProperty(name, prop)) return {*a, &f};
            throw ScriptError("unknown property '" + prop + "' of " + f.name() + "." + name);
        }
    }
    throw ScriptError("unknown element '" + f.name() + "." + member + "'");
}

}  // namespace

bool isKnownForm(const std::string& name) {
    return name == "Form1" || name == "Form2" || name == "Form5" || name == "Form7";
}

std::pair<std::string, int> splitIndex(const std::string& name) {
    std::size_t open = name.find('(');
    // -1 stands for no index, so a plain name stays distinct from element 0 of an array: Image8(1)
    // gives Image8 and 1, Image60 gives Image60 and -1.
    if (open == std::string::npos) return {name, -1};
    if (name.back() != ')') throw ScriptError("bad element name '" + name + "'");
    int index = 0;
    const char* b = name.data() + open + 1;
    const char* e = name.data() + name.size() - 1;
    auto res = std::from_chars(b, e, index);
    // The number must fill the brackets: () fails with no digits and (1x) stops short of e. A
    // minus sign does parse, so the test below 0 keeps (-1) from passing as no index.
    if (res.ec != std::errc() || res.ptr != e || index < 0) throw ScriptError("bad element index in '" + name + "'");
    return {name.substr(0, open), index};
}

Resolved resolvePath(Session& s, const std::string& path) {
    std::vector<std::string> parts = split(path, '.');
    if (parts.size() == 2 && parts[0] == "app") return appPath(s, parts[1]);
    if (parts.size() < 2 || parts.size() > 3 || !isKnownForm(parts[0]))
        throw ScriptError("unknown path '" + path + "'");
    Form* f = s.app.loadedForm(parts[0]);
    if (!f) {
        // Loaded can be read without the window, so a script can ask for it before the window
        // opens or after it closes.
        if (parts.size() == 2 && parts[1] == "Loaded")
            return {readOnly(ValueType::Boolean, [] { return Value::ofBool(false); })};
        // The rest of the path is not looked up, as there is no window to search; the flag lets
        // callers tell this answer from a real text of the same words.
        Resolved r{readOnly(ValueType::Text, [] { return Value::ofText("not loaded"); })};
        r.notLoaded = true;
        return r;
    }
    if (parts.size() == 2) return formPath(*f, parts[1]);
    return memberPath(*f, parts[1], parts[2]);
}

Element* resolveElement(Session& s, const std::string& path) {
    std::size_t dot = path.find('.');
    if (dot == std::string::npos || !isKnownForm(path.substr(0, dot)))
        throw ScriptError("expected FORM.ELEMENT, got '" + path + "'");
    Form* f = s.app.loadedForm(path.substr(0, dot));
    // Null means only that the window is not loaded; a wrong element name throws instead.
    if (!f) return nullptr;
    auto [name, index] = splitIndex(path.substr(dot + 1));
    Element* e = f->find(name, index);
    if (!e) throw ScriptError("unknown element '" + path + "'");
    return e;
}

Value parseValue(Session& s, const Resolved& target, const std::string& text) {
    switch (target.accessor.type) {
        case ValueType::Text: return Value::ofText(unescapeText(text));
        case ValueType::Boolean:
            if (text == "True" || text == "-1") return Value::ofBool(true);
            if (text == "False" || text == "0") return Value::ofBool(false);
            throw ScriptError("expected True or False, got '" + text + "'");
        case ValueType::Number: {
            double n = 0;
            auto res = std::from_chars(text.data(), text.data() + text.size(), n);
            // from_chars stops at the first character it cannot use, so the end check refuses
            // 12px; it also accepts inf and nan, which isfinite turns away.
            if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(n))
                throw ScriptError("expected a number, got '" + text + "'");
            return Value::ofNumber(n);
        }
        case ValueType::Color: {
            unsigned long c = 0;
            // With &H the digits are hexadecimal with blue highest, so &H00FF8000 is full blue,
            // half green and no red; without it they are decimal, and 255 is pure red.
            bool hex = text.rfind("&H", 0) == 0;
            const char* b = text.data() + (hex ? 2 : 0);
            const char* e = text.data() + text.size();
            auto res = std::from_chars(b, e, c, hex ? 16 : 10);
            if (b == e || res.ec != std::errc() || res.ptr != e || c > 0xFFFFFF)
                throw ScriptError("expected a colour &H00BBGGRR, got '" + text + "'");
            return Value::ofColor(static_cast<Color>(c));
        }
        case ValueType::Picture: {
            if (text == "none") return Value::ofPicture(nullptr);
            // A name without a dot means the target's own window: Image8(1) set on a Form1 picture
            // becomes Form1.Image8(1).
            std::string path = text.find('.') == std::string::npos && target.form ? target.form->name() + "." + text : text;
            Element* slot = resolveElement(s, path);
            if (!slot) throw ScriptError("window of '" + text + "' is not loaded");
            // The slot's own picture is passed on instead of loading a new one, because the game
            // compares pictures by identity.
            return Value::ofPicture(slot->Picture());
        }
    }
    throw ScriptError("cannot set this path");
}

}  // namespace velmora
