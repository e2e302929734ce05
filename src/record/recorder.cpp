#include "record/recorder.h"

#include "context/app.h"
#include "platform/value.h"
#include "record/recording_services.h"
#include "windows/form1.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace velmora {

namespace {
// How often a long run writes the windows' state, in game time.
constexpr std::int64_t kSummaryEveryMs = 5 * 60 * 1000;
constexpr int kLogLinesChecked = 5;
// How often a game's changing sight is written, in game time: often enough that one key
// turned another way shows before later moves can hide it (the ship stopped at an edge).
constexpr std::int64_t kSightEveryMs = 1000;

// A property of Form1 that a player sees change, as a path of the scenario language.
struct Look {
    const char* element;
    int index;  // -1: no element array
    const char* property;
};
// What changes all through a game: the ship's place, the threat, the elapsed time, fuel and
// score, and the lamps (master, the five warnings, HIT). The bank lamps are not among them: they
// sweep on their own twice a second as long as the score board is up, idle or not.
constexpr Look kPlay[] = {
    {"Image12", -1, "Left"},    {"Image12", -1, "Top"},     {"Label35", -1, "Caption"}, {"Label19", -1, "Caption"},
    {"Label10", -1, "Caption"}, {"Label12", -1, "Caption"}, {"Image14", -1, "Picture"}, {"Image22", -1, "Picture"},
    {"Image24", -1, "Picture"}, {"Image25", -1, "Picture"}, {"Image23", -1, "Picture"}, {"Image35", -1, "Picture"},
    {"Image47", 0, "Top"}};

// One PATH=VALUE word of an expect-all line.
std::string lookWord(const std::string& path, const Value& v) { return "Form1." + path + "=" + printedWord(formatValue(v)); }

std::string floatText(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// "OK", "Cancel 1200": the answer and how long the box stayed open, with sep between.
std::string answerText(const std::optional<std::pair<MsgAnswer, std::int64_t>>& a, char sep) {
    if (!a) return "OK";  // a box still open when the program ended
    std::string text = a->first == MsgAnswer::Ok ? "OK" : "Cancel";
    if (a->second > 0) text += sep + std::to_string(a->second);
    return text;
}
}  // namespace

Recorder::Recorder(std::ostream& out, std::function<std::int64_t()> gameNow)
    : out_(out), gameNow_(std::move(gameNow)) {}

void Recorder::attach(App& app, DateTime start) {
    app_ = &app;
    start_ = start;
}

std::string Recorder::driveText(const DriveFacts& d) {
    return std::to_string(d.type) + "," + std::to_string(d.total) + "," + std::to_string(d.free) + "," +
           std::to_string(d.available);
}

std::string Recorder::screenText(const ScreenSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

bool Recorder::begin() {
    if (finished_) return false;
    if (depth_++ > 0) return false;
    draws_.clear();
    answers_.clear();
    factLines_.clear();
    return true;
}

bool Recorder::end() { return !finished_ && --depth_ == 0; }

void Recorder::loadBegins() {
    begin();
    // The machine as the replay starts it; the game may read it again later.
    System& system = app_->system();
    facts_["drive"] = driveText(system.drive());
    facts_["screen"] = screenText(system.screen());
}

void Recorder::loadEnds() {
    if (!end()) return;
    System& system = app_->system();
    char ms[8];
    std::snprintf(ms, sizeof ms, ".%03d", int((start_.ms % 1000 + 1000) % 1000));
    out_ << "# A session of the real program, recorded as it was played.\n";
    out_ << "start date=" << start_.iso() << ms << " screen=" << facts_["screen"] << " drive=" << facts_["drive"];
    out_ << " recorded";
    if (system.anotherCopyRunning()) out_ << " second-copy";
    for (const auto& a : answers_) out_ << " answer=" << answerText(a, ',');
    if (!draws_.empty()) {
        out_ << " rnd=";
        for (std::size_t i = 0; i < draws_.size(); ++i) out_ << (i ? "," : "") << floatText(draws_[i]);
    }
    // In one word, whatever its name holds.
    out_ << " folder-escaped=" << escapeWord(system.programFolder()) << "\n";
    flush();
    written_ = waitTo_ = gameNow_();
    afterEvent();
}

void Recorder::ticksBegin(std::int64_t) {
    if (depth_ == 0 && !finished_) noteTrackEnds();
    begin();
}

void Recorder::ticksEnd() {
    if (!end()) return;
    writeEvent(std::nullopt);
    afterEvent();
}

void Recorder::inputBegins(const std::string& command) {
    if (depth_ == 0 && !finished_) noteTrackEnds();
    if (!begin()) return;
    command_ = command;
    focusInput_ = command.rfind("focus ", 0) == 0;
    inputAt_ = gameNow_();
}

void Recorder::inputEnds() {
    if (!end()) return;
    writeEvent(command_);
    afterEvent();
}

void Recorder::stalled(std::int64_t ms) {
    if (finished_) return;
    stallMs_ += ms;
    // Within an event (ticks while a box is open) the replay can take it only after that event.
    if (depth_ == 0) writeStall();
}

void Recorder::writeStall() {
    if (stallMs_ == 0) return;
    writeWaitTo(gameNow_());
    flushWait();
    out_ << "stall " << stallMs_ << "\n";
    stalledInAll_ += stallMs_;
    stallMs_ = 0;
    flush();
}

void Recorder::noteTrackEnds() {
    for (RecordingTrack* t : tracks_) {
        if (!t->endedSinceLastLook()) continue;
        writeWaitTo(gameNow_());
        flushWait();
        out_ << "track-end " << trackName(*t) << "\n";
    }
}

std::string Recorder::trackName(const RecordingTrack& track) const {
    for (SoundObject* o : app_->form1().soundObjects())
        if (&o->track() == &track) return o->name();
    return "?";
}

void Recorder::writeWaitTo(std::int64_t t) { waitTo_ = std::max(waitTo_, t); }

void Recorder::flushWait() {
    if (waitTo_ > written_) out_ << "wait " << (waitTo_ - written_) << "\n";
    written_ = std::max(written_, waitTo_);
}

void Recorder::writeEvent(const std::optional<std::string>& command) {
    // Draws and answers are queues the replay takes from in order, so they may go ahead of
    // the wait that leads to their event; facts hold from where they are written.
    if (!factLines_.empty()) flushWait();
    for (const std::string& line : factLines_) out_ << line << "\n";
    if (!draws_.empty()) {
        out_ << "rnd";
        for (float v : draws_) out_ << " " << floatText(v);
        out_ << "\n";
    }
    for (const auto& a : answers_) out_ << "answer " << answerText(a, ' ') << "\n";
    const bool told = !factLines_.empty() || !draws_.empty() || !answers_.empty();
    if (command) {
        writeWaitTo(inputAt_);
        flushWait();
        out_ << *command << "\n";
        written_ = waitTo_ = gameNow_();
    } else if (told) {
        // The ticks that take what was queued for them.
        writeWaitTo(gameNow_());
    }
    flush();
}

void Recorder::afterEvent() {
    writeStall();
    if (app_->ended()) {
        writeEnd();
        return;
    }
    // Also where the screen changed (title, game, score board): there a game's outcome shows.
    Form* main = app_->loadedForm("Form1");
    std::string mode = main ? formatValue(main->variable("menuMode")->get()) : "";
    const bool screenChanged = mode != lastMode_;
    if (screenChanged || gameNow_() - lastSummary_ >= kSummaryEveryMs) {
        lastMode_ = mode;
        writeWaitTo(gameNow_());
        flushWait();
        writeSummary();
    }
    writeSight(screenChanged || focusInput_);
    focusInput_ = false;
}

Recorder::Sight Recorder::sight() const {
    Form* f = app_->loadedForm("Form1");
    if (!f) return {};
    Sight s;
    s.moments = lookWord("Visible", Value::ofBool(f->Visible())) + " " +
                lookWord("Height", Value::ofNumber(f->Height())) + " " +
                lookWord("paused", f->variable("paused")->get()) + " " +
                lookWord("Image58.Visible", f->find("Image58")->property("Visible")->get());
    for (const Look& l : kPlay) {
        std::string name = l.index < 0 ? l.element : std::string(l.element) + "(" + std::to_string(l.index) + ")";
        s.play += " " + lookWord(name + "." + l.property, f->find(l.element, l.index)->property(l.property)->get());
    }
    return s;
}

void Recorder::writeSight(bool now) {
    Sight s = sight();
    if (s.moments.empty() || (s.moments == lastSight_.moments && s.play == lastSight_.play)) return;
    if (!now && s.moments == lastSight_.moments && gameNow_() - lastSightAt_ < kSightEveryMs) return;
    lastSight_ = s;
    lastSightAt_ = gameNow_();
    writeWaitTo(gameNow_());
    flushWait();
    out_ << "expect-all " << s.moments << s.play << "\n";
    flush();
}

void Recorder::finish() {
    if (finished_ || depth_ > 0) return;
    if (!app_->ended()) {
        writeWaitTo(gameNow_());
        flushWait();
    }
    writeEnd();
}

void Recorder::writeEnd() {
    writeSummary();
    out_ << "recording-ends\n";
    flush();
    finished_ = true;
}

void Recorder::drawn(float value) {
    if (!finished_) draws_.push_back(value);
}

std::size_t Recorder::boxOpened() {
    answers_.emplace_back();
    return answers_.size() - 1;
}

void Recorder::boxAnswered(std::size_t box, MsgAnswer answer, std::int64_t heldMs) {
    if (box < answers_.size()) answers_[box] = std::pair{answer, heldMs};
}

void Recorder::fact(const std::string& name, const std::string& value) {
    if (finished_ || facts_[name] == value) return;
    facts_[name] = value;
    factLines_.push_back(name + " " + value);
}

void Recorder::addTrack(RecordingTrack& track) { tracks_.push_back(&track); }

void Recorder::writeSummary() {
    lastSummary_ = gameNow_();
    out_ << "# The real windows at " << start_.plusMs(lastSummary_ + stalledInAll_).iso() << "\n";
    out_ << "expect app.ended " << (app_->ended() ? "True" : "False") << "\n";
    for (const char* name : {"Form1", "Form2", "Form5", "Form7"}) {
        Form* f = app_->loadedForm(name);
        out_ << "expect " << name << ".Loaded " << (f ? "True" : "False") << "\n";
        if (!f) continue;
        out_ << "expect " << name << ".Visible " << (f->Visible() ? "True" : "False") << "\n";
        for (const auto& t : f->timers())
            out_ << "expect " << name << "." << t->name() << ".Enabled " << (t->Enabled() ? "True" : "False") << "\n";
    }
    if (Form* f = app_->loadedForm("Form1")) {
        auto element = [f](const char* name, const char* prop) {
            return formatValue(f->find(name)->property(prop)->get());
        };
        out_ << "expect Form1.menuMode " << formatValue(f->variable("menuMode")->get()) << "\n";
        out_ << "expect Form1.Label12.Caption " << element("Label12", "Caption") << "\n";
        out_ << "expect Form1.Label10.Caption " << element("Label10", "Caption") << "\n";
        out_ << "expect Form1.Image27.Picture " << element("Image27", "Picture") << "\n";
        out_ << "expect Form1.nextLevelScore " << formatValue(f->variable("nextLevelScore")->get()) << "\n";
        for (SoundObject* o : app_->form1().soundObjects())
            out_ << "expect Form1." << o->name() << ".isRunning "
                 << formatValue(f->objectProperty(o->name(), "isRunning")->get()) << "\n";
        const std::string log = f->find("Text1")->property("Text")->get().text;
        std::size_t from = 0;
        for (int n = 1; n <= kLogLinesChecked; ++n) {
            std::size_t eol = log.find("\r\n", from);
            out_ << "expect-log " << n << " " << escapeText(log.substr(from, eol - from)) << "\n";
            if (eol == std::string::npos) break;
            from = eol + 2;
        }
    }
    flush();
}

void Recorder::flush() {
    out_.flush();
    if (out_ || writeFailed_) return;
    writeFailed_ = true;
    if (onWriteFailed) onWriteFailed();
}

}  // namespace velmora
