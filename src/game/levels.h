#pragma once

namespace velmora {

class App;

// Called after every step of the shot and every scoring hit: derives from the score its digits, the points
// still missing to the next level and every value of the current level, the deal period included.
void Point2(App& app);

}  // namespace velmora
