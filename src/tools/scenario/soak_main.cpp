// velmora-soak SEED HOURS: random input for HOURS of virtual time. Prints what
// it covered; on a broken invariant prints it, writes the run that led to it
// as a scenario file (soak-SEED.scn) and exits 1.
#include "tools/scenario/soak.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-soak SEED HOURS\n");
        return 2;
    }
    const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    const double hours = std::strtod(argv[2], nullptr);
    velmora::SoakReport r = velmora::soak(seed, hours);
    std::printf("seed %llu: %.1f virtual hours, %ld events, %d program runs\n", static_cast<unsigned long long>(seed),
                r.virtualHours, r.events, r.runs);
    if (r.fault.empty()) return 0;
    const std::string file = "soak-" + std::to_string(seed) + ".scn";
    std::ofstream(file) << r.scenario;
    std::printf("FAULT: %s\nthe run that led to it: %s\n", r.fault.c_str(), file.c_str());
    return 1;
}
