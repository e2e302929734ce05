#pragma once
// The bank lamps' sweep from the outside inwards, red while "Attack" shows.

namespace velmora {

class App;

void Timer7_Timer(App& app);

}  // namespace velmora
