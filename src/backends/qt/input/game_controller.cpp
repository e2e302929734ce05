#include "backends/qt/input/game_controller.h"

#include "platform/key_codes.h"

#include <QDir>
#include <QTimer>

#include <SDL.h>

#include <cstdio>
#include <mutex>

namespace velmora {

namespace {

// The left stick's four directions, after SDL's buttons.
enum StickDirection { kStickLeft = SDL_CONTROLLER_BUTTON_MAX, kStickRight, kStickUp, kStickDown };

struct Control {
    int control;
    int code;
};

constexpr Control kControls[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, keys::kLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, keys::kRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, keys::kUp},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, keys::kDown},
    {kStickLeft, keys::kLeft},                      {kStickRight, keys::kRight},
    {kStickUp, keys::kUp},                          {kStickDown, keys::kDown},
    {SDL_CONTROLLER_BUTTON_A, keys::kSpace},        {SDL_CONTROLLER_BUTTON_X, keys::kN},
    {SDL_CONTROLLER_BUTTON_Y, keys::kM},            {SDL_CONTROLLER_BUTTON_START, keys::kF8},
    {SDL_CONTROLLER_BUTTON_BACK, keys::kEscape},
};

int codeOf(int control) {
    for (const Control& c : kControls)
        if (c.control == control) return c.code;
    return 0;
}

// A direction counts once the stick is past half way, and stays until it is back within a third,
// so that a stick held near the line does not chatter.
constexpr int kStickOn = 16384;
constexpr int kStickOff = 10923;

constexpr int kFrameMs = 16;
// A new device node: udev sets its permissions and tells SDL only after the kernel made it.
constexpr int kSettleMs = 100;
constexpr int kSettleLooks = 30;

const QString kInputFolder = QStringLiteral("/dev/input");

int SDLCALL watchEvent(void* self, SDL_Event* event) {
    // Told on the thread that added the controller; the controller is opened on ours.
    if (event->type == SDL_CONTROLLERDEVICEADDED)
        QMetaObject::invokeMethod(static_cast<GameController*>(self), &GameController::update, Qt::QueuedConnection);
    return 1;
}

}  // namespace

// What the starting thread and the controller share; the thread may outlive the controller, waiting
// on a bus that never answers.
struct GameController::Start {
    std::mutex lock;
    bool done = false;       // SDL's start has returned
    bool succeeded = false;  // and its game controller support runs
    bool givenUp = false;    // the controller no longer waits for it
};

namespace {

struct StartJob {
    std::shared_ptr<GameController::Start> start;
    GameController* controller;
};

}  // namespace

int SDLCALL GameController::startSdl(void* data) {
    std::unique_ptr<StartJob> job(static_cast<StartJob*>(data));
    const bool succeeded = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    std::lock_guard hold(job->start->lock);
    if (job->start->givenUp) return 0;  // SDL stays as it is: the process ends with it
    job->start->done = true;
    job->start->succeeded = succeeded;
    QMetaObject::invokeMethod(job->controller, &GameController::started, Qt::QueuedConnection);
    return 0;
}

GameController::GameController() : start_(std::make_shared<Start>()) {
    // SIGINT and SIGTERM end the program as they always did, not through an SDL event nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A thread of SDL's own, so that SDL frees what it keeps for the thread when the thread ends.
    auto* job = new StartJob{start_, this};
    SDL_Thread* thread = SDL_CreateThread(startSdl, "velmora-pad", job);
    if (!thread) {
        delete job;
        return;
    }
    SDL_DetachThread(thread);
    QTimer::singleShot(kStartLimitMs, this, &GameController::giveUp);
}

void GameController::giveUp() {
    std::lock_guard hold(start_->lock);
    if (start_->done) return;
    start_->givenUp = true;
    std::fprintf(stderr, "velmora: the game controller did not start within %d s (SDL's start waits, most likely on "
                         "the desktop's session bus); the keyboard alone plays\n", kStartLimitMs / 1000);
}

void GameController::started() {
    available_ = start_->succeeded;
    if (!available_) return;
    SDL_AddEventWatch(watchEvent, this);
    frame_.setInterval(kFrameMs);
    QObject::connect(&frame_, &QTimer::timeout, this, &GameController::update);
    settle_.setInterval(kSettleMs);
    QObject::connect(&settle_, &QTimer::timeout, this, [this] {
        update();
        if (--settleLooks_ <= 0 || !open_.empty()) settle_.stop();
    });
    devices_.addPath(QDir(kInputFolder).exists() ? kInputFolder : QStringLiteral("/dev"));
    QObject::connect(&devices_, &QFileSystemWatcher::directoryChanged, this, &GameController::deviceAppeared);
    update();
}

GameController::~GameController() {
    {
        std::lock_guard hold(start_->lock);
        if (!start_->done) {
            start_->givenUp = true;
            return;
        }
    }
    if (!start_->succeeded) return;
    if (available_) SDL_DelEventWatch(watchEvent, this);
    for (auto& [id, pad] : open_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameController::deviceAppeared() {
    if (!devices_.directories().contains(kInputFolder) && QDir(kInputFolder).exists()) devices_.addPath(kInputFolder);
    settleLooks_ = kSettleLooks;
    settle_.start();
}

void GameController::update() {
    if (!available_) return;
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_CONTROLLERDEVICEADDED:
                if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                    open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
                    SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
                    open_.erase(it);
                    // Whatever it held is let go.
                    for (auto& [control, down] : down_)
                        if (down) press(control, false);
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: press(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN); break;
            case SDL_CONTROLLERAXISMOTION:
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                    stick(e.caxis.axis, e.caxis.value);
                break;
            default: break;
        }
    }
    pace();
}

void GameController::pace() {
    if (open_.empty()) frame_.stop();
    else if (!frame_.isActive()) frame_.start();
}

void GameController::stick(int axis, int value) {
    const int less = axis == SDL_CONTROLLER_AXIS_LEFTX ? kStickLeft : kStickUp;
    const int more = axis == SDL_CONTROLLER_AXIS_LEFTX ? kStickRight : kStickDown;
    press(less, value < -(down_[less] ? kStickOff : kStickOn));
    press(more, value > (down_[more] ? kStickOff : kStickOn));
}

void GameController::press(int control, bool down) {
    const int code = codeOf(control);
    if (code == 0 || down_[control] == down) return;
    down_[control] = down;
    // The d-pad and the stick may both hold an arrow: the key is down while either holds it.
    for (const auto& [other, held] : down_)
        if (held && other != control && codeOf(other) == code) return;
    if (down && onPress) onPress(code);
    if (!down && onRelease) onRelease(code);
}

}  // namespace velmora
