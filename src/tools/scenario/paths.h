#pragma once
// Resolves the runner's paths (Form1.Label12.Caption, Form1.menuMode,
// app.lastMsgbox, ...) to something that can be read and perhaps written.
#include "platform/element.h"
#include "tools/scenario/session.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace velmora {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Resolved {
    Element::Accessor accessor;  // accessor.set is empty for read-only paths
    Form* form = nullptr;        // the window the path belongs to
    bool notLoaded = false;      // the window does not exist; reading prints "not loaded"
};

// Throws ScriptError for an unknown window, element or property.
Resolved resolvePath(Session& s, const std::string& path);
// Parses a value text for a path of the given type; throws ScriptError when it does not fit.
Value parseValue(Session& s, const Resolved& target, const std::string& text);
// The element named by "FORM.ELEMENT", e.g. "Form1.Image41(2)"; nullptr when its window is not loaded.
Element* resolveElement(Session& s, const std::string& path);

bool isKnownForm(const std::string& name);
// "Image41(2)" -> ("Image41", 2); "Label12" -> ("Label12", -1).
std::pair<std::string, int> splitIndex(const std::string& name);

}  // namespace velmora
