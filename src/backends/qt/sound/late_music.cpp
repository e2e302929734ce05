#include "backends/qt/sound/late_music.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <vector>

namespace velmora {

namespace {
class LateTrack : public MusicTrack {
public:
    explicit LateTrack(LateMusic& music) : music_(music) {}
    bool link(const std::string& path) override { return real().link(path); }
    void play() override { real().play(); }
    // A track never linked nor played has nothing running and nothing to stop.
    bool isRunning() override { return real_ && real_->isRunning(); }
    void close() override {
        if (real_) real_->close();
    }

private:
    MusicTrack& real() {
        if (!real_) real_ = music_.player().createTrack();
        return *real_;
    }
    LateMusic& music_;
    std::unique_ptr<MusicTrack> real_;
};
}  // namespace

LateMusic::LateMusic(std::function<std::unique_ptr<MusicPlayer>()> make) : make_(std::move(make)) {
    // The first wait of the event loop is the first box's, just after it went out to the display.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        idle_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { player(); });
}

LateMusic::~LateMusic() {
    QObject::disconnect(idle_);
    // The program's end does not wait on the player: one that cannot finish in time (still
    // reading its SoundFont, say) stays, still reachable, until the process is gone.
    constexpr std::chrono::milliseconds kLongestWait{200};
    static auto* leftBehind = new std::vector<std::unique_ptr<MusicPlayer>>;
    if (player_ && !player_->finishWithin(kLongestWait)) leftBehind->push_back(std::move(player_));
}

std::unique_ptr<MusicTrack> LateMusic::createTrack() { return std::make_unique<LateTrack>(*this); }

MusicPlayer& LateMusic::player() {
    if (!player_) {
        QObject::disconnect(idle_);
        player_ = make_();
    }
    return *player_;
}

}  // namespace velmora
