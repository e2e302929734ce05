#pragma once
// The window system's start, held around the making of the application
// object. Qt ends the process with a core dump when it finds no window system
// it can use, and waits for good on one that takes the connection and never
// answers; here either ends the start with one line that says what was tried
// and what to set, and exit status 1. Qt's own messages of the start are held
// until it is over and then told as they came.
#include <condition_variable>
#include <mutex>
#include <thread>

namespace velmora {

class WindowSystemStart {
public:
    // How long the window system has to answer.
    static constexpr int kAnswerMs = 10000;

    WindowSystemStart();
    ~WindowSystemStart();  // the start is over: the window system answered
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

private:
    std::mutex lock_;
    std::condition_variable over_;
    bool answered_ = false;
    std::thread watch_;
};

}  // namespace velmora
