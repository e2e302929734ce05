#pragma once
// The music player made once the first box is up: the SoundFont starts
// loading then, instead of competing with the start of the window for the
// machine. Until then, the sound objects are handed tracks that take their
// real ones when first used.
#include "platform/services.h"

#include <QMetaObject>

#include <functional>
#include <memory>

namespace velmora {

class LateMusic : public MusicPlayer {
public:
    // make: the real player, made when the event loop first waits, or at first use.
    explicit LateMusic(std::function<std::unique_ptr<MusicPlayer>()> make);
    ~LateMusic() override;
    LateMusic(const LateMusic&) = delete;
    LateMusic& operator=(const LateMusic&) = delete;

    std::unique_ptr<MusicTrack> createTrack() override;
    MusicPlayer& player();

private:
    std::function<std::unique_ptr<MusicPlayer>()> make_;
    std::unique_ptr<MusicPlayer> player_;
    QMetaObject::Connection idle_;
};

}  // namespace velmora
