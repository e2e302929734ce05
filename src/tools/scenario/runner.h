#pragma once
#include <istream>
#include <ostream>
#include <string>

namespace velmora {

// Runs one scenario file as one program run. Returns 0 when every expectation
// held, 1 when one failed, 2 on a script error.
int runScenario(const std::string& fileName, std::istream& script, std::ostream& out);

}  // namespace velmora
