// velmora-scenario FILE...: runs each file as one headless program run.
#include "tools/scenario/runner.h"

#include <algorithm>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: velmora-scenario FILE...\n";
        return 2;
    }
    int worst = 0;
    for (int i = 1; i < argc; ++i) {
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
