#pragma once
// A soak for the headless runner: seeded random input of every kind a user
// (and the machine) can give, as scenario lines, with the game's invariants
// checked after every one of them.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class Element;
class Session;

struct SoakReport {
    double virtualHours = 0;
    long events = 0;
    int runs = 0;          // program runs; a run that ends is followed by a new one
    std::string fault;     // empty when every invariant held
    std::string scenario;  // on a fault: the run that led to it, as a scenario file
};

SoakReport soak(std::uint64_t seed, double virtualHours);

// What must hold after every event of one program run.
class Invariants {
public:
    // Takes the picture slots as the load left them: outside the standard
    // client area, each holding the picture first loaded into it.
    explicit Invariants(Session& s);
    // Empty when all hold, else what broke.
    std::string check();

private:
    Session& s_;
    std::vector<const Element*> slots_;
    bool fuelWritten_ = false;  // the fuel text is empty until its first writing
};

}  // namespace velmora
