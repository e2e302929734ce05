// velmora-scenario FILE...: runs each file as one headless program run. Exit
// status 0: every expectation held; 1: one failed; 2: a script error; 3: a
// sanitizer's report (in a sanitizer build), which is a fault of the game and
// no failed expectation.
#include "tools/scenario/runner.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

extern "C" const char* __asan_default_options() { return "exitcode=3"; }
extern "C" const char* __ubsan_default_options() { return "exitcode=3:print_stacktrace=1"; }

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: velmora-scenario FILE...\n";
        return 2;
    }
    int worst = 0;
    for (int i = 1; i < argc; ++i) {
        // A folder reads as nothing and a device as endless text: neither is a scenario.
        std::error_code error;
        if (std::filesystem::exists(argv[i], error) && !std::filesystem::is_regular_file(argv[i], error)) {
            std::cout << argv[i] << ": error: not a scenario: not a regular file\n";
            worst = 2;
            continue;
        }
        std::ifstream in(argv[i]);
        if (!in) {
            std::cout << argv[i] << ": error: cannot read the file\n";
            worst = 2;
            continue;
        }
        worst = std::max(worst, velmora::runScenario(argv[i], in, std::cout));
    }
    return worst;
}
