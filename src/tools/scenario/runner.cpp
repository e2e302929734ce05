/*
 * Plays a scenario, a text of one command per line, against one headless Session and reports to a
 * stream. Each line goes through step, which counts it, skips blanks and comments, and hands the
 * rest to command; there start must come first, because it builds the session that the other
 * commands drive or inspect. The parse helpers turn argument text into values and throw
 * ScriptError on bad input, which step turns into a message with the line number and the result 2.
 * A failed expectation only sets a flag, so the run goes on and ends with 1. runScenario reads a
 * whole stream this way, while ScenarioRun feeds the same step from outside.
 */
#include "tools/scenario/runner.h"

#include "log/event_log.h"
#include "platform/game_keys.h"
#include "platform/value.h"
#include "tools/scenario/held_values.h"
#include "tools/scenario/paths.h"
#include "tools/scenario/session.h"
#include "windows/form1.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

namespace velmora {

namespace {

// What the runner echoes of a file's line, in a form a terminal shows as it is: each control byte
// as \xNN, and no more than a few lines' worth of it.
constexpr std::size_t kEchoedBytes = 200;

// Bytes from 0x80 up pass unchanged, so UTF-8 text stays legible, while a tab comes out as the
// four characters \x09. Text that had to be cut ends with a note of its full size.
std::string readable(const std::string& text) {
    std::string shown;
    std::size_t used = 0;
    // The cap counts the bytes shown, not those read: a text of control bytes alone is cut after
    // 50 of them, as each takes four.
    for (; used < text.size() && shown.size() < kEchoedBytes; ++used) {
        const auto c = static_cast<unsigned char>(text[used]);
        if (c >= 0x20 && c != 0x7f) {
            shown += text[used];
            continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        shown += hex;
    }
    if (used == text.size()) return shown;
    // Not inside a character of several bytes.
    while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) shown.pop_back();
    // The loop above dropped the continuation bytes, so a lead byte may be left at the end; it
    // goes too. If the cut fell right after a complete character such as C3 A9, that character is
    // lost as well, which costs one character but never leaves half of one.
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
    return shown + "... (" + std::to_string(text.size()) + " bytes in all)";
}

// The whole text must be the number: from_chars takes a leading minus but no plus sign or blank,
// and the end pointer test refuses a tail as in "12a". A value too large for long long fails
// through res.ec with the same message. The caller's noun in what completes that message.
long long parseInt(const std::string& text, const std::string& what) {
    long long v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size())
        throw ScriptError("expected " + what + ", got '" + text + "'");
    return v;
}

// Follows getline: "a,,b" gives three parts with an empty one in the middle, "a," gives just "a",
// and an empty text gives no parts at all. Callers that need a fixed number of fields test the
// size themselves.
std::vector<std::string> splitOn(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, sep)) parts.push_back(part);
    return parts;
}

// "1920x1080" gives {1920, 1080}. Used by both the screen option of start and the screen command.
ScreenSize parseScreen(const std::string& text) {
    auto wh = splitOn(text, 'x');
    if (wh.size() != 2) throw ScriptError("bad screen '" + text + "' (WxH)");
    return {int(parseInt(wh[0], "a width")), int(parseInt(wh[1], "a height"))};
}

// Four whole numbers in the order of DriveFacts; "2,100000000000,50000000000,40000000000" spells
// out the default of StartOptions.
DriveFacts parseDrive(const std::string& text) {
    auto f = splitOn(text, ',');
    if (f.size() != 4) throw ScriptError("bad drive '" + text + "' (TYPE,TOTAL,FREE,AVAILABLE)");
    return {int(parseInt(f[0], "a drive type")), std::uint64_t(parseInt(f[1], "a size")),
            std::uint64_t(parseInt(f[2], "a size")), std::uint64_t(parseInt(f[3], "a size"))};
}

// 0 is accepted and 1 is not. The list is complete before a caller takes the first draw from it,
// so one bad word means that none of its line is queued.
std::vector<float> parseDraws(const std::vector<std::string>& texts) {
    std::vector<float> draws;
    for (const std::string& v : texts) {
        float f = 0;
        auto res = std::from_chars(v.data(), v.data() + v.size(), f);
        if (v.empty() || res.ec != std::errc() || res.ptr != v.data() + v.size() || f < 0 || f >= 1)
            throw ScriptError("rnd takes values in [0, 1), got '" + v + "'");
        draws.push_back(f);
    }
    return draws;
}

// Virtual time far beyond any session, and still far from overflowing the clock.
constexpr long long kLongestWaitMs = 100LL * 366 * 24 * 60 * 60 * 1000;

// The milliseconds of a wait or a stall.
long long parseSpan(const std::string& cmd, const std::string& text) {
    // Zero is allowed. cmd is the command's own name, so that wait and stall share the check but
    // each is named in its message.
    long long ms = parseInt(text, "milliseconds");
    if (ms < 0) throw ScriptError(cmd + " takes a non-negative time");
    if (ms > kLongestWaitMs) throw ScriptError("a " + cmd + " cannot be more than 100 years");
    return ms;
}

// "OK" or "Cancel", then perhaps how long the box stays open.
std::pair<MsgAnswer, std::int64_t> parseAnswer(const std::vector<std::string>& words) {
    // The caller does the splitting: start separates the two words with a comma, as its options
    // are already split at spaces, and the answer command with a space. "answer=OK,500" and
    // "answer OK 500" therefore mean the same.
    if (words.empty() || words.size() > 2 || (words[0] != "OK" && words[0] != "Cancel"))
        throw ScriptError("answer takes OK or Cancel, then perhaps milliseconds");
    std::int64_t holdMs = words.size() == 2 ? parseInt(words[1], "milliseconds") : 0;
    if (holdMs < 0) throw ScriptError("a box cannot stay open for a negative time");
    if (holdMs > kLongestWaitMs) throw ScriptError("a box cannot stay open for more than 100 years");
    return {words[0] == "OK" ? MsgAnswer::Ok : MsgAnswer::Cancel, holdMs};
}

// "YYYY-MM-DDTHH:MM:SS", perhaps with ".mmm" milliseconds.
std::optional<DateTime> parseDate(const std::string& text) {
    // Without a dot, substr(0, npos) is the whole text, and the parse result is returned as it is,
    // empty on failure.
    std::size_t dot = text.find('.');
    auto d = DateTime::parse(text.substr(0, dot));
    if (!d || dot == std::string::npos) return d;
    std::string ms = text.substr(dot + 1);
    // Exactly three digits: ".5" is refused instead of being read as 5 milliseconds, and stoi
    // below cannot meet a text it would throw on.
    if (ms.size() != 3 || ms.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return d->plusMs(std::stoi(ms));
}

// Options not given keep the defaults of StartOptions. When an option is repeated, date, seed,
// folder, screen and drive keep the last value, while answer and rnd add to their lists.
StartOptions parseStart(const std::string& args) {
    StartOptions o;
    bool inFolder = false;  // the last option was folder=: a word that is no option continues its path
    for (const std::string& opt : splitOn(args, ' ')) {
        // The flag lasts for one word: it is cleared here, and only the two branches that extend a
        // plain folder path raise it again.
        const bool wasInFolder = inFolder;
        inFolder = false;
        std::size_t eq = opt.find('=');
        std::string key = opt.substr(0, eq);
        // The split is at the first '=', so a value may hold more of them.
        std::string val = eq == std::string::npos ? "" : opt.substr(eq + 1);
        if (opt == "second-copy") {
            o.secondCopy = true;
        } else if (opt == "recorded") {
            o.recorded = true;
        } else if (key == "date" && eq != std::string::npos) {
            auto d = parseDate(val);
            if (!d) throw ScriptError("bad date '" + val + "' (YYYY-MM-DDTHH:MM:SS[.mmm])");
            o.date = *d;
        } else if (key == "seed" && eq != std::string::npos) {
            o.seed = static_cast<std::uint64_t>(parseInt(val, "a seed"));
        } else if (key == "folder" && eq != std::string::npos) {
            o.folder = val;
            inFolder = true;
        } else if (key == "folder-escaped" && eq != std::string::npos) {
            // An escaped folder is complete in one word, so inFolder stays false and a stray word
            // after it is an error.
            o.folder = unescapeWord(val);
        } else if (key == "screen" && eq != std::string::npos) {
            o.screen = parseScreen(val);
        } else if (key == "drive" && eq != std::string::npos) {
            o.drive = parseDrive(val);
        } else if (key == "answer" && eq != std::string::npos) {
            o.answers.push_back(parseAnswer(splitOn(val, ',')));
        } else if (key == "rnd" && eq != std::string::npos) {
            for (float f : parseDraws(splitOn(val, ','))) o.draws.push_back(f);
        } else if (wasInFolder) {
            // "folder=C:/My Tunes seed=3" arrives as three words: this one restores "C:/My Tunes",
            // and seed=3 was matched above as an option. The branch stands before the test for an
            // empty word because a doubled space inside a path yields one, and it must be put
            // back.
            o.folder += " " + opt;
            inFolder = true;
        } else if (opt.empty()) {
            // Doubled spaces between other options do no harm.
            continue;
        } else {
            throw ScriptError("unknown start option '" + opt + "'");
        }
    }
    return o;
}

// The menu shortcuts, "F1 or F8", in the order of their codes.
std::string shortcutChoices() {
    std::vector<const keys::GameKey*> shortcuts;
    for (const keys::GameKey& key : keys::gameKeys())
        if (key.menuEntry) shortcuts.push_back(&key);
    // Sorted by code so that the message does not depend on the order of the key table.
    std::ranges::sort(shortcuts, {}, &keys::GameKey::code);
    std::string text;
    for (std::size_t i = 0; i < shortcuts.size(); ++i)
        text += (i == 0 ? "" : i + 1 < shortcuts.size() ? ", " : " or ") + std::string(shortcuts[i]->name);
    return text;
}

// Always returns at least one line: an empty text is one empty line, and a text ending in "\r\n"
// has an empty last line. lineCount in the soak counts the same way.
std::vector<std::string> logLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t pos = text.find("\r\n", start);
        // At the last line pos is npos, and substr cuts the oversized length down to what is left.
        lines.push_back(text.substr(start, pos - start));
        if (pos == std::string::npos) return lines;
        start = pos + 2;
    }
}

// The state of one program run. session_ is empty until start; failed_, recordingEnded_ and
// endPrinted_ are only ever raised, never lowered. The output stream is held by reference and must
// outlive the object.
class Run {
public:
    Run(std::string file, std::ostream& out) : file_(std::move(file)), out_(out) {}

    int execute(std::istream& in) {
        std::string line;
        while (std::getline(in, line)) {
            // A recording's last line without its line end is the part of a line that was cut.
            if (in.eof() && recorded_) break;
            // A result of 1 does not stop the loop, so one run reports all the expectations that
            // fail; only a script error ends it early.
            if (step(line) == 2) return 2;
        }
        // Reached by an empty file or one of comments and blank lines, since another command
        // before start has already failed.
        if (!session_) {
            out_ << file_ << ": error: not a scenario: the file holds no start\n";
            return 2;
        }
        // A cut last line left the loop before it was counted, so lineNo_ names the last line that
        // was taken.
        if (recorded_ && !recordingEnded_)
            out_ << file_ << ": the recording ends early after line " << lineNo_ << "; what it holds was replayed\n";
        return status();
    }

    // One line of the file; 2 on a script error, else the status so far.
    int step(std::string line) {
        // Blank and comment lines count too, so that reported numbers match the file.
        ++lineNo_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') return status();
        try {
            // No word of the language holds one, and a message could not show the line past it.
            if (line.find('\0') != std::string::npos)
                throw ScriptError("a NUL byte in the line: '" + readable(line) + "'");
            command(line);
        } catch (const ScriptError& e) {
            // ScriptError is itself a std::exception, so its handler has to come first; otherwise
            // a mistake in the script would be reported as a failure of the game. The 2 is
            // returned for this line only and is not remembered by status.
            out_ << file_ << ":" << lineNo_ << ": error: " << readable(e.what()) << "\n";
            return 2;
        } catch (const std::exception& e) {
            out_ << file_ << ":" << lineNo_ << ": error: the game failed: " << readable(e.what()) << "\n";
            return 2;
        }
        noteEnd();
        return status();
    }

    int status() const { return failed_ ? 1 : 0; }
    Session* session() const { return session_.get(); }

private:
    // Splits at the first space and leaves the rest untouched, so values may hold spaces. A second
    // space after the command belongs to the argument, and "wait  5" is refused by parseInt.
    void command(const std::string& line) {
        std::size_t sp = line.find(' ');
        std::string cmd = line.substr(0, sp);
        std::string rest = sp == std::string::npos ? "" : line.substr(sp + 1);

        if (cmd == "start") {
            if (session_) throw ScriptError("start may come only once");
            // Parsed before the session is made: a bad option throws while session_ is still
            // empty.
            const StartOptions options = parseStart(rest);
            recorded_ = options.recorded;
            session_ = std::make_unique<Session>(options);
            session_->app.start();
            return;
        }
        if (!session_) throw ScriptError("the file must begin with start");
        // The recorder's last line, which may follow the program's end.
        if (cmd == "recording-ends") {
            recordingEnded_ = true;
            return;
        }
        // The session outlives the program it ran, so its final state can still be read; whatever
        // would act on it is an error.
        bool inspection = cmd == "print" || cmd == "expect" || cmd == "expect-all" || cmd == "expect-log";
        if (session_->app.ended() && !inspection)
            throw ScriptError("'" + cmd + "' after the program has ended");

        App& app = session_->app;
        if (cmd == "answer") {
            auto [answer, holdMs] = parseAnswer(splitOn(rest, ' '));
            session_->boxes.queueAnswer(answer, holdMs);
        } else if (cmd == "wait") {
            // The program may end in the middle of the span, so the scheduler gets a test for that
            // along with the time.
            session_->scheduler.advance(parseSpan(cmd, rest), [&app] { return app.ended(); });
        } else if (cmd == "stall") {
            session_->clock.stall(parseSpan(cmd, rest));
        } else if (cmd == "key") {
            app.keyDown(int(parseInt(rest, "a key code")));
        } else if (cmd == "shortcut") {
            if (!keys::menuShortcut(rest)) throw ScriptError("shortcut takes " + shortcutChoices());
            app.shortcut(rest);
        } else if (cmd == "menu") {
            // "menu NAME" is Form1's; "menu FORM.NAME" another window's.
            std::size_t dot = rest.find('.');
            std::string formName = dot == std::string::npos ? "Form1" : rest.substr(0, dot);
            std::string entry = dot == std::string::npos ? rest : rest.substr(dot + 1);
            if (!isKnownForm(formName)) throw ScriptError("unknown window '" + formName + "'");
            Form* f = app.loadedForm(formName);
            // With the window not loaded there is no menu to look the name up in, so a known
            // window's entry is then neither checked nor clicked. Once it is loaded, a wrong entry
            // name is an error.
            MenuEntry* m = f ? f->findMenu(entry) : nullptr;
            if (f && !m) throw ScriptError("unknown menu entry '" + formName + "." + entry + "'");
            // Another window's menu bar can be reached only while that window is shown.
            if (m && (formName == "Form1" || f->Visible())) m->userClick();
        } else if (cmd == "click" || cmd == "dblclick" || cmd == "second-click") {
            // A click that cannot land is noted in the output but is no failure: the status stays
            // as it was. Clicks can thus be aimed without knowing what is shown at the moment.
            Element* e = resolveElement(*session_, rest);
            if (!e) out_ << "ignored: " << readable(rest) << " (window not loaded)\n";
            else if (!e->reachable()) out_ << "ignored: " << readable(rest) << " (hidden or disabled)\n";
            else {
                // A double click is a click followed by a double click, as the window system delivers it;
                // the second click of a double click alone brings only the double click.
                if (cmd != "second-click") e->userClick();
                // click sends one click, dblclick a click and a double click, second-click the
                // double click alone.
                if (cmd != "click") e->userDblClick();
            }
        } else if (cmd == "focus") {
            if (rest == "lost") app.focusLost();
            else if (rest == "gained") app.focusGained();
            else throw ScriptError("focus takes lost or gained");
        } else if (cmd == "resize") {
            auto wh = splitOn(rest, ' ');
            if (wh.size() != 2) throw ScriptError("resize takes W H");
            app.form1().setSize(double(parseInt(wh[0], "a width")), double(parseInt(wh[1], "a height")));
        } else if (cmd == "close") {
            if (!isKnownForm(rest)) throw ScriptError("unknown window '" + rest + "'");
            // Closing a known window that is not loaded does nothing.
            Form* f = app.loadedForm(rest);
            if (f) app.closeBox(*f);
        } else if (cmd == "set") {
            std::size_t s2 = rest.find(' ');
            if (s2 == std::string::npos) throw ScriptError("set takes PATH VALUE");
            // The path ends at the first space and all that follows is the value, spaces included.
            // Reading a path of an unloaded window is allowed, setting one is not.
            Resolved r = resolvePath(*session_, rest.substr(0, s2));
            if (r.notLoaded) throw ScriptError("window of '" + rest.substr(0, s2) + "' is not loaded");
            if (!r.accessor.set) throw ScriptError("'" + rest.substr(0, s2) + "' cannot be set");
            const std::string text = rest.substr(s2 + 1);
            const Value value = parseValue(*session_, r, text);
            // Has to come before the write, and gets both the parsed value and its text as
            // written.
            checkHeldValue(*session_, rest.substr(0, s2), r, value, text);
            r.accessor.set(value);
        } else if (cmd == "drive") {
            session_->system.driveFacts = parseDrive(rest);
        } else if (cmd == "screen") {
            session_->system.screenSize = parseScreen(rest);
        } else if (cmd == "rnd") {
            // Separated by spaces here, by commas in the rnd option of start.
            for (float f : parseDraws(splitOn(rest, ' '))) session_->random.queue(f);
        } else if (cmd == "track-end") {
            // splitIndex gives -1 for a plain name, so "OLE1" passes and "OLE1(0)" is refused. The
            // cast below is unchecked and relies on the session's tracks being VirtualTrack
            // objects.
            auto [name, index] = splitIndex(rest);
            if (!app.form1().hasObject(name) || index >= 0) throw ScriptError("unknown sound object '" + rest + "'");
            for (SoundObject* o : app.form1().soundObjects())
                if (o->name() == name) static_cast<VirtualTrack&>(o->track()).end();
        } else if (cmd == "print") {
            // Only "log" alone or followed by a space means the event log; any other text is taken
            // as a path.
            if (rest == "log" || rest.rfind("log ", 0) == 0) printLog(rest);
            else {
                // Read first, so that a bad path throws before half a line is printed.
                std::string value = read(rest);
                out_ << rest << " = " << value << "\n";
            }
        } else if (cmd == "expect") {
            std::size_t s2 = rest.find(' ');
            std::string path = rest.substr(0, s2);
            // "expect PATH" with nothing after it expects an empty text.
            std::string expected = s2 == std::string::npos ? "" : rest.substr(s2 + 1);
            check(path, expected, read(path));
        } else if (cmd == "expect-all") {
            // PATH=VALUE words, each value in the printed form with every space as "\\s".
            for (const std::string& word : splitOn(rest, ' ')) {
                std::size_t eq = word.find('=');
                if (eq == std::string::npos) throw ScriptError("expect-all takes PATH=VALUE words, got '" + word + "'");
                const std::string path = word.substr(0, eq);
                // The actual value is put into word form and compared there, so a failure message
                // shows both sides escaped. A mismatch does not keep the remaining words from
                // being checked.
                check(path, word.substr(eq + 1), printedWord(read(path)));
            }
        } else if (cmd == "expect-log") {
            std::size_t s2 = rest.find(' ');
            long long n = parseInt(rest.substr(0, s2), "a line number");
            if (n < 1) throw ScriptError("log lines count from 1");
            std::string expected = s2 == std::string::npos ? "" : rest.substr(s2 + 1);
            auto lines = logLines(eventLog(app.form1()).Text());
            std::string actual = std::size_t(n) <= lines.size() ? escapeText(lines[n - 1]) : "(no line " + std::to_string(n) + ")";
            check("log line " + std::to_string(n), expected, actual);
        } else {
            throw ScriptError("unknown command '" + cmd + "'");
        }
    }

    // notLoaded is not tested, since get also answers for a window that does not exist. An unknown
    // path throws from resolvePath.
    std::string read(const std::string& path) {
        Resolved r = resolvePath(*session_, path);
        return formatValue(r.accessor.get());
    }

    // Compares the printed forms character by character, so "1" and "1.0" differ. Once failed_ is
    // set, later successes do not bring the status back to 0.
    void check(const std::string& what, const std::string& expected, const std::string& actual) {
        if (expected == actual) return;
        failed_ = true;
        out_ << file_ << ":" << lineNo_ << ": FAILED " << readable(what) << ": expected '" << readable(expected)
             << "', got '" << readable(actual)
             << "'\n";
    }

    void printLog(const std::string& args) {
        auto lines = logLines(eventLog(session_->app.form1()).Text());
        std::size_t n = lines.size();
        // "log 3" prints the first three lines; a count beyond the log is cut to its length and a
        // negative one becomes 0. Without a count the whole log is printed.
        if (args.size() > 4) n = std::min<std::size_t>(n, std::size_t(std::max(0LL, parseInt(args.substr(4), "a line count"))));
        for (std::size_t i = 0; i < n; ++i) out_ << i + 1 << ": " << escapeText(lines[i]) << "\n";
    }

    // Runs after each command that did not throw, and inspections may follow the end, so
    // endPrinted_ keeps the message to one.
    void noteEnd() {
        if (session_ && session_->app.ended() && !endPrinted_) {
            endPrinted_ = true;
            out_ << "ended\n";
        }
    }

    std::string file_;
    std::ostream& out_;
    std::unique_ptr<Session> session_;
    int lineNo_ = 0;
    bool failed_ = false;
    bool endPrinted_ = false;
    bool recorded_ = false;        // the start said so
    bool recordingEnded_ = false;  // and the recording's end was there
};

}  // namespace

int runScenario(const std::string& fileName, std::istream& script, std::ostream& out) {
    return Run(fileName, out).execute(script);
}

// Run is local to this source, so the header can only announce a nested type; deriving from Run
// gives that type its body.
struct ScenarioRun::Lines : Run {
    using Run::Run;
};

ScenarioRun::ScenarioRun(const std::string& fileName, std::ostream& out) : run_(std::make_unique<Lines>(fileName, out)) {}
// Defined here because deleting the unique_ptr's object needs the complete Lines.
ScenarioRun::~ScenarioRun() = default;
// Skips what execute adds around step: the errors for a missing start and the handling of a
// recording that was cut.
int ScenarioRun::line(const std::string& text) { return run_->step(text); }
Session* ScenarioRun::session() const { return run_->session(); }

}  // namespace velmora
