#pragma once
// The services of the real program: precise Qt timers, the system clock,
// Qt message boxes and the facts of this machine.
#include "platform/mixing_random.h"
#include "platform/qt/single_instance.h"
#include "platform/services.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace velmora {

class QtScheduler : public Scheduler {
public:
    void start(Timer& timer) override;
    void stop(Timer& timer) override;
    // Set while the program ends: no tick is delivered any more.
    void stopAll();

private:
    std::map<Timer*, std::unique_ptr<QTimer>> timers_;
    bool stopped_ = false;
};

class QtClock : public Clock {
public:
    DateTime now() const override;
    std::string general(DateTime t) const override;
};

class QtRandom : public Random {
public:
    QtRandom();
    float next() override { return generator_.next(); }
    void reseed() override;

private:
    MixingRandom generator_;
};

class QtBoxes : public MessageBoxes {
public:
    MsgAnswer show(const MessageBoxRequest& box) override;
};

class QtSystem : public System {
public:
    std::string programFolder() const override;
    bool anotherCopyRunning() const override { return instance_.anotherCopyRunning(); }
    DriveFacts drive() const override;
    ScreenSize screen() const override;
    void beep() override;
    void endProgram() override;

    std::function<void()> onEnd;

private:
    SingleInstance instance_{"velmora"};
};

}  // namespace velmora
