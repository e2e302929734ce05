#pragma once

namespace velmora {

class App;
class Element;
class Form1;

// Timer6, every 10 ms while the shot flies (Space starts it): a row up, then, once in the target rows,
// every target is tested.
void Timer6_Timer(App& app);
// Called when the shot passes the top or hits an enemy, the wing or an item: it rests again, riding with the ship.
void POINT1(App& app);
// Targets meet the shot only on its exact cell.
bool inShotCell(const Form1& f, const Element& e);
// Lights the HIT lamp; the game clock dims it again.
void hitLampLit(Form1& f);

}  // namespace velmora
