#pragma once
// The values a scenario's set may give: only those the game itself ever
// holds. A step counter or a table index set beyond them would run the game
// where it never goes (past the end of its tables), which is no test of it.
#include "tools/scenario/paths.h"

#include <string>

namespace velmora {

// Throws ScriptError, saying what the path takes, when the game never holds value (given as text) there.
void checkHeldValue(Session& s, const std::string& path, const Resolved& target, const Value& value,
                    const std::string& text);

}  // namespace velmora
