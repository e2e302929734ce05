#pragma once
// The fuel is the number in the fuel read-out's caption; every instrument
// reads it and writes it back through these two.

namespace velmora {

class Form1;

double fuelValue(const Form1& f);
void setFuel(Form1& f, double value);

}  // namespace velmora
