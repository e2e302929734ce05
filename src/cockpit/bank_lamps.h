#pragma once
// The bank lamps' sweep from the outside inwards, red while "Attack" shows.

namespace velmora {

class App;
struct CockpitVariables;

void Timer7_Timer(App& app, CockpitVariables& vars);

}  // namespace velmora
