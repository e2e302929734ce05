#pragma once

namespace velmora {

class App;
class Element;
class Form1;

// One step of the flying shot: a row up, then every target is tested.
void Timer6_Timer(App& app);
// Ends the shot: it rests again, riding with the ship.
void POINT1(App& app);
// Targets meet the shot only on its exact cell.
bool inShotCell(const Form1& f, const Element& e);
// Lights the HIT lamp; the game clock dims it again.
void hitLampLit(Form1& f);

}  // namespace velmora
