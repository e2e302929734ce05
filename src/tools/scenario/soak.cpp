/*
 * Drives the game with random scenario lines until a span of virtual time is used up or something
 * breaks. Soak picks an event from the current state of the session, writes it as a runner
 * command, sends it through ScenarioRun and then lets Invariants examine the game. When the
 * program ends, a new run with a random date and seed takes its place. The lines of the current
 * run are kept, so a fault comes back together with a scenario that leads to it.
 */
#include "tools/scenario/soak.h"

#include "log/event_log.h"
#include "platform/game_keys.h"
#include "platform/key_codes.h"
#include "tools/scenario/runner.h"
#include "tools/scenario/session.h"
#include "windows/form1.h"
#include "windows/form1/fuel.h"
#include "windows/form1/panels.h"
#include "windows/form1/ship.h"
#include "windows/form1/strip.h"

#include <cstdio>
#include <random>
#include <sstream>
#include <vector>

namespace velmora {

namespace {

// The keys the game knows, and the menu shortcuts among them.
std::vector<int> knownKeys() {
    std::vector<int> codes;
    for (const keys::GameKey& key : keys::gameKeys()) codes.push_back(key.code);
    return codes;
}

std::vector<std::string> menuShortcuts() {
    std::vector<std::string> names;
    for (const keys::GameKey& key : keys::gameKeys())
        if (key.menuEntry) names.push_back(key.name);
    return names;
}

constexpr double kSlotLeft = 9960, kSlotTop = 9600;  // a picture slot stands at or beyond these

// Digits only: an empty text, a sign or a decimal point makes it false.
bool wholeNumber(const std::string& t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

// Allows one leading minus: "-5" passes, while "-", "+5" and "1.5" do not.
bool number(const std::string& t) {
    return wholeNumber(t) || (t.size() > 1 && t[0] == '-' && wholeNumber(t.substr(1)));
}

// One more than the number of line breaks, so an empty text counts as one line.
std::size_t lineCount(const std::string& text) {
    std::size_t n = 1, pos = 0;
    while ((pos = text.find("\r\n", pos)) != std::string::npos) ++n, pos += 2;
    return n;
}

// All random choices draw from rng_, and the session's own seed is drawn from it too.
class Soak {
public:
    explicit Soak(std::uint64_t seed) : rng_(seed) {}

    SoakReport run(double hours) {
        SoakReport report;
        const std::int64_t goalMs = static_cast<std::int64_t>(hours * 3600000.0);
        std::int64_t pastMs = 0;  // virtual time of the runs that ended
        // Only virtual time moves the loop forward; events other than waits count in the report
        // but need not bring the goal nearer. Half an hour makes a goal of 1800000 ms.
        while (report.fault.empty() && pastMs + now() < goalMs) {
            if (!run_ || run_->session()->app.ended()) {
                // The old run's time has to be added before startRun replaces it; before the first
                // run now() is 0.
                pastMs += now();
                startRun();
                ++report.runs;
            }
            send(event());
            ++report.events;
            if (report.fault.empty()) report.fault = fault_;
        }
        report.virtualHours = static_cast<double>(pastMs + now()) / 3600000.0;
        if (!report.fault.empty()) report.scenario = trail_;
        return report;
    }

private:
    std::int64_t now() const { return run_ ? run_->session()->scheduler.nowMs() : 0; }
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    // The list must not be empty, or the range handed to uniform would be reversed.
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[static_cast<std::size_t>(uniform(0, int(v.size()) - 1))]; }

    void startRun() {
        out_.str("");
        trail_.clear();
        // The old checker refers to the session about to be destroyed, so it goes first; being
        // empty, it also keeps send from checking while the start line runs.
        invariants_.reset();
        run_ = std::make_unique<ScenarioRun>("soak", out_);
        char date[64];
        // Days stop at 28, so each drawn date exists in every month.
        std::snprintf(date, sizeof date, "%04d-%02d-%02dT%02d:%02d:%02d", uniform(1999, 2038), uniform(1, 12),
                      uniform(1, 28), uniform(0, 23), uniform(0, 59), uniform(0, 59));
        send("start date=" + std::string(date) + " seed=" + std::to_string(uniform(0, 1 << 30)));
        // Only after start, because the constructor records where the load has put the pictures.
        invariants_ = std::make_unique<Invariants>(*run_->session());
    }

    void send(const std::string& line) {
        // Noted before it runs, so that the line that breaks something is in the scenario too.
        trail_ += line + "\n";
        int status = run_->line(line);
        // The soak sends no expectations, so any status but 0 is a fault. After the program's end
        // the invariants are no longer checked.
        if (status != 0) fault_ = "the runner refused '" + line + "': " + out_.str();
        else if (invariants_ && !run_->session()->app.ended()) fault_ = invariants_->check();
        if (fault_.empty()) out_.str("");
    }

    std::string event() {
        Session& s = *run_->session();
        // Twenty equal shares of 5%: keys take 30%, waits 25%, clicks 10%, and the other seven
        // kinds 5% each. Closing Form1 is a tenth of its share, about one event in 200.
        switch (uniform(0, 19)) {
            case 0: case 1: case 2: case 3: case 4: case 5:
                return "key " + std::to_string(key(s));
            case 6: case 7: case 8: case 9: case 10: return "wait " + std::to_string(waitMs(s));
            case 11: return menuEntry(s);
            case 12: case 13: return click(s);
            case 14: return chance(0.5) ? "focus lost" : "focus gained";
            case 15: return resize();
            case 16: return chance(0.7) ? "answer OK" : "answer Cancel";
            case 17: return "track-end OLE" + std::to_string(uniform(1, 6));
            case 18: return "shortcut " + pick(shortcuts_);
            default: return chance(0.9) ? "close " + pick(std::vector<std::string>{"Form2", "Form5", "Form7"}) : "close Form1";
        }
    }

    // In a game a player fires far more often than anything else; now and then a hand slips onto
    // a key the game does not know.
    int key(Session& s) {
        // With menuMode at 0, space comes directly in 40% of draws, a key from the table in 54%
        // and an arbitrary code in 6%; otherwise the last two share 90 to 10.
        if (s.app.form1().menuMode == 0 && chance(0.4)) return keys::kSpace;
        return chance(0.9) ? pick(keys_) : uniform(0, 255);
    }

    // A game is played at the pace of the keys; elsewhere time may pass at length.
    int waitMs(Session& s) {
        if (s.app.form1().menuMode == 0 && s.app.form1().ship.Image12.Visible() && chance(0.9)) return uniform(1, 300);
        // Half of these waits stay within 500 ms, and one in twenty lasts one to ten minutes.
        switch (uniform(0, 19)) {
            case 0: return uniform(60000, 600000);
            case 1: case 2: case 3: return uniform(5000, 60000);
            case 4: case 5: case 6: case 7: case 8: case 9: return uniform(500, 5000);
            default: return uniform(1, 500);
        }
    }

    std::string menuEntry(Session& s) {
        std::vector<std::string> entries;
        for (Form* f : s.app.loadedForms()) {
            std::vector<const MenuEntry*> todo;
            for (auto& m : f->menuBar()) todo.push_back(m.get());
            // Walks each menu tree with a stack of its own. Entries that have children are
            // candidates as well; separators are not.
            while (!todo.empty()) {
                const MenuEntry* m = todo.back();
                todo.pop_back();
                if (!m->isSeparator()) entries.push_back(f->name() + "." + m->name());
                for (auto& c : m->children()) todo.push_back(c.get());
            }
        }
        return "menu " + pick(entries);
    }

    std::string click(Session& s) {
        std::vector<Form*> forms = s.app.loadedForms();
        // The window is chosen before the element, so an element of a small window is hit more
        // often than one of a large window. Hidden or disabled ones may be drawn too; the runner
        // ignores those clicks.
        Form* f = pick(forms);
        const auto& elements = f->elements();
        const Element& e = *elements[static_cast<std::size_t>(uniform(0, int(elements.size()) - 1))];
        return (chance(0.8) ? "click " : "dblclick ") + f->name() + "." + e.fullName();
    }

    std::string resize() {
        int w, h;
        // A quarter of the sizes is tiny, a quarter huge, and half lies around the kSlotLeft and
        // kSlotTop bounds.
        switch (uniform(0, 3)) {
            case 0: w = uniform(0, 600), h = uniform(0, 600); break;
            case 1: w = uniform(20000, 100000), h = uniform(20000, 100000); break;
            default: w = uniform(8000, 12000), h = uniform(7000, 11000); break;
        }
        return "resize " + std::to_string(w) + " " + std::to_string(h);
    }

    const std::vector<int> keys_ = knownKeys();
    const std::vector<std::string> shortcuts_ = menuShortcuts();
    std::mt19937_64 rng_;
    std::ostringstream out_;
    // Declared after out_, which it writes to, and before invariants_, which refers to its
    // session: members are destroyed in reverse order, so each goes before what it uses.
    std::unique_ptr<ScenarioRun> run_;
    std::string trail_;
    std::string fault_;
    std::unique_ptr<Invariants> invariants_;
};

}  // namespace

Invariants::Invariants(Session& s) : s_(s) {
    for (const auto& e : s.app.form1().elements()) {
        const PictureRef& p = e->Picture();
        // A slot holds a picture named after itself, has no container and lies beyond the bound on
        // at least one axis: Left 10000 with Top 50 qualifies.
        if (p && p->slot() == e->fullName() && !e->container() && (e->Left() >= kSlotLeft || e->Top() >= kSlotTop))
            slots_.push_back(e.get());
    }
}

// Reports the first breach found, in the order score, fuel, slots, log.
std::string Invariants::check() {
    Form1& f = s_.app.form1();
    if (!wholeNumber(f.strip.Label12.Caption()))
        return "the score text '" + f.strip.Label12.Caption() + "' is not a whole number";
    const std::string& fuel = f.fuel.Label10.Caption();
    // Stays set for the whole run: an empty fuel text is accepted before the first writing and is
    // a fault after it.
    if (!fuel.empty()) fuelWritten_ = true;
    if (fuelWritten_ && !number(fuel)) return "the fuel text '" + fuel + "' is not a number";
    // A slot may move as long as one coordinate stays at or beyond its bound; being below both is
    // the breach.
    for (const Element* e : slots_)
        if (e->Left() < kSlotLeft && e->Top() < kSlotTop)
            return "the picture slot " + e->fullName() + " stands inside the window at " + std::to_string(e->Left()) +
                   ", " + std::to_string(e->Top());
    if (std::size_t n = lineCount(eventLog(f).Text()); n > kLogLinesKept)
        return "the log holds " + std::to_string(n) + " lines";
    return {};
}

SoakReport soak(std::uint64_t seed, double virtualHours) { return Soak(seed).run(virtualHours); }

}  // namespace velmora
