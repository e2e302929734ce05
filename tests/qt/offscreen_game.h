#pragma once
// The game on the virtual services, every window it creates drawn by the real
// view on Qt's offscreen platform.
#include "backends/qt/view/form_window.h"
#include "backends/virtual/virtual_services.h"
#include "context/app.h"
#include "wiring/wiring.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace velmora {

// The game on the virtual services, before any window is made.
struct VirtualGame : ::testing::Test {
    VirtualScheduler scheduler;
    VirtualClock clock{scheduler, DateTime::fromCivil(2000, 1, 1, 12, 0, 0)};
    VirtualRandom random{clock, 1};
    VirtualBoxes boxes;
    VirtualSystem system;
    VirtualMusic music;
    Services services{scheduler, clock, random, boxes, system, music};
    App app{services, eventHandlers()};
};

struct OffscreenGame : VirtualGame {
    std::map<Form*, std::unique_ptr<FormWindow>> windows;

    void SetUp() override {
        app.onFormCreated = [this](Form& f) { windows[&f] = std::make_unique<FormWindow>(app, f); };
        app.start();
    }
    FormWindow& windowOf(Form& f) { return *windows.at(&f); }
};

}  // namespace velmora
