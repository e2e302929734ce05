#pragma once

namespace velmora {

class App;

// Derives from the score its digits, the points still missing to the next
// level and every value of the current level.
void Point2(App& app);

}  // namespace velmora
