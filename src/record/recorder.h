#pragma once
// Writes a program run as it happens as a scenario that the headless runner
// replays exactly: the start, every input between the same two ticks as in
// the run, the random draws, the answers to message boxes (with how long each
// stayed open), the tune ends and the changed drive and screen facts; at the
// end, and every few minutes, expectations of the windows' state.
#include "platform/datetime.h"
#include "platform/services.h"
#include "platform/session_events.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {

class App;
class RecordingTrack;

class Recorder : public SessionEvents {
public:
    // gameNow: the game's time in milliseconds since the start, as its
    // scheduler has delivered it.
    Recorder(std::ostream& out, std::function<std::int64_t()> gameNow);

    // The run to record, and the clock reading at game time 0.
    void attach(App& app, DateTime start);

    void loadBegins() override;
    void loadEnds() override;
    void ticksBegin(std::int64_t instant) override;
    void ticksEnd() override;
    void inputBegins(const std::string& command) override;
    void inputEnds() override;
    void stalled(std::int64_t ms) override;
    // The program is over however it ended: the last expectations.
    void finish();

    // From the recording services.
    void drawn(float value);
    std::size_t boxOpened();
    void boxAnswered(std::size_t box, MsgAnswer answer, std::int64_t heldMs);
    // A fact of the machine as the game read it: "drive" or "screen" and its value.
    void fact(const std::string& name, const std::string& value);
    void addTrack(RecordingTrack& track);

    static std::string driveText(const DriveFacts& d);
    static std::string screenText(const ScreenSize& s);

    // Told once, the first time the recording cannot be written (a full disk);
    // the game plays on without it.
    std::function<void()> onWriteFailed;
    bool writeFailed() const { return writeFailed_; }

private:
    bool begin();  // true for the outermost event
    bool end();    // true when the outermost event has ended
    void noteTrackEnds();
    void writeEvent(const std::optional<std::string>& command);
    void writeWaitTo(std::int64_t t);  // the replay must reach t before the next line that is not a queue
    void flushWait();
    void writeSummary();
    void writeEnd();  // the last expectations and the line that says the recording is whole
    // What a player sees change, as the words of an expect-all line: the moments (the main
    // window shown or shrunk to nothing, the pause), written as soon as they change, and what
    // changes all through a game, written every second of it.
    struct Sight {
        std::string moments, play;
    };
    Sight sight() const;
    void writeSight(bool now);  // now: a moment worth a look whatever changed (a new screen, the focus)
    void afterEvent();
    void writeStall();
    void flush();
    std::string trackName(const RecordingTrack& track) const;

    std::ostream& out_;
    std::function<std::int64_t()> gameNow_;
    App* app_ = nullptr;
    DateTime start_;

    int depth_ = 0;
    bool finished_ = false;
    std::int64_t written_ = 0;      // how far the written lines take the replay
    std::int64_t waitTo_ = 0;       // how far it must go before the next line
    std::int64_t inputAt_ = 0;      // when the current input came
    std::int64_t lastSummary_ = 0;
    std::string lastMode_;          // Form1's menuMode at the last summary
    Sight lastSight_;               // as the last expect-all line wrote it
    std::int64_t lastSightAt_ = 0;
    bool focusInput_ = false;       // the current input is a change of focus
    std::string command_;           // the current input's
    std::vector<float> draws_;      // of the current event
    std::vector<std::optional<std::pair<MsgAnswer, std::int64_t>>> answers_;  // in the order the boxes opened
    std::vector<std::string> factLines_;
    std::map<std::string, std::string> facts_;  // as the replay knows them
    std::vector<RecordingTrack*> tracks_;
    std::int64_t stallMs_ = 0;  // found during an event, written after it
    std::int64_t stalledInAll_ = 0;
    bool writeFailed_ = false;
};

}  // namespace velmora
