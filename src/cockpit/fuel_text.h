#pragma once
// The fuel is the number in the fuel read-out's caption; every instrument
// reads it and writes it back through these two.
#include "shell/form1.h"

namespace velmora {

inline double fuelValue(const Form1& f) { return strictNumber(f.Label10.Caption()); }
inline void setFuel(Form1& f, double value) { f.Label10.setCaption(formatNumber(value)); }

}  // namespace velmora
