#pragma once
// One headless program run: the virtual services and the game on top of them.
#include "backends/virtual/virtual_services.h"
#include "context/app.h"

#include <memory>
#include <string>
#include <vector>

#ifndef VELMORA_MUSIC_DIR
#error "VELMORA_MUSIC_DIR names the folder of the composed tunes"
#endif

namespace velmora {

struct StartOptions {
    DateTime date = DateTime::fromCivil(2000, 1, 1, 12, 0, 0);
    std::uint64_t seed = 1;
    bool secondCopy = false;
    std::string folder = VELMORA_MUSIC_DIR;  // the six tunes the build composed
    ScreenSize screen{1920, 1080};
    DriveFacts drive{2, 100000000000ull, 50000000000ull, 40000000000ull};
    // Answers for the boxes of the load itself, with how long each stays open.
    std::vector<std::pair<MsgAnswer, std::int64_t>> answers;
    std::vector<float> draws;  // and draws for it
    // Written by the real program's recorder, which ends the file with recording-ends.
    bool recorded = false;
};

class Session {
public:
    explicit Session(const StartOptions& options);

    VirtualScheduler scheduler;
    VirtualClock clock;
    VirtualRandom random;
    VirtualBoxes boxes;
    VirtualSystem system;
    VirtualMusic music;
    Services services;
    App app;
};

}  // namespace velmora
