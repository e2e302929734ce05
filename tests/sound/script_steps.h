#pragma once
// A sound test and the script that runs it beside a server (stopping it,
// starting it) take their steps in turn, each telling the other through a
// file in the folder named by VELMORA_TEST_STEPS: however slowly a busy
// machine starts the test, the script acts on the server only once the test
// has got there.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace velmora::test {

inline std::filesystem::path stepFile(const std::string& step) {
    const char* folder = std::getenv("VELMORA_TEST_STEPS");
    return std::filesystem::path(folder ? folder : ".") / step;
}

// Tells the script that the test has taken this step.
inline void tellScript(const std::string& step) { std::ofstream(stepFile(step)).put('\n'); }

// Whether the script has taken this step within the time.
inline bool scriptDid(const std::string& step, std::chrono::seconds within) {
    const auto until = std::chrono::steady_clock::now() + within;
    while (!std::filesystem::exists(stepFile(step))) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace velmora::test
