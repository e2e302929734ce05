#include "tools/scenario/held_values.h"

#include "flow/intro.h"
#include "flow/title.h"
#include "windows/form1.h"

#include <cmath>

namespace velmora {

namespace {

// The counters and indexes of the game's tables, with the least and greatest value each holds.
struct Held {
    const char* path;
    double least, greatest;
};
constexpr Held kHeld[] = {
    {"Form1.introTick", 0, kEmblemFrameCount - 1},  // the intro's emblem frame to come
    {"Form1.underlineStep", 0, kUnderlineStepCount},  // the title's underline drawn so far
    {"Form1.underlineRunning", -1, 0},   // -1 while it is drawn
    {"Form1.loadBarShade", 0, 224},      // 7 a tick over the load's last 32 ticks
};

std::string number(double v) {
    std::string text = std::to_string(v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void checkHeldValue(Session& s, const std::string& path, const Resolved& target, const Value& value,
                    const std::string& text) {
    if (target.accessor.type != ValueType::Number) return;
    const double v = value.number;
    auto range = target.accessor.range;
    for (const Held& h : kHeld)
        if (path == h.path) range = std::pair{h.least, h.greatest};
    if (range && !(v >= range->first && v <= range->second))
        throw ScriptError("set " + path + " takes " + number(range->first) + " to " + number(range->second) +
                          ", the values the game holds there; got '" + text + "'");
    // The underline is drawn up to its last step, where it stops.
    if (path != "Form1.underlineStep" && path != "Form1.underlineRunning") return;
    const Form1& f = s.app.form1();
    const double step = path == "Form1.underlineStep" ? v : f.underlineStep;
    const double running = path == "Form1.underlineRunning" ? v : f.underlineRunning;
    if (running == -1 && step > kUnderlineStepCount - 1)
        throw ScriptError("set " + path + ": the underline is drawn (underlineRunning -1) only up to underlineStep " +
                          std::to_string(kUnderlineStepCount - 1));
}

}  // namespace velmora
