/*
 * Converts the fuel between caption text and number on each call; no copy is cached here.
 */
#include "cockpit/fuel_text.h"

#include "windows/form1.h"
#include "windows/form1/fuel.h"

namespace velmora {

double fuelValue(const Form1& f) { return strictNumber(f.fuel.Label10.Caption()); }
void setFuel(Form1& f, double value) { f.fuel.Label10.setCaption(formatNumber(value)); }

}  // namespace velmora
