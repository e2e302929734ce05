#pragma once
#include <istream>
#include <memory>
#include <ostream>
#include <string>

namespace velmora {

class Session;

// Runs one scenario file as one program run. Returns 0 when every expectation
// held, 1 when one failed, 2 on a script error.
int runScenario(const std::string& fileName, std::istream& script, std::ostream& out);

// One program run fed a line at a time, for input made up as it goes.
class ScenarioRun {
public:
    ScenarioRun(const std::string& fileName, std::ostream& out);
    ~ScenarioRun();
    // Runs one line; returns 2 on a script error, else 1 once an expectation failed, else 0.
    int line(const std::string& text);
    // nullptr before the line with start.
    Session* session() const;

private:
    struct Lines;
    std::unique_ptr<Lines> run_;
};

}  // namespace velmora
