#pragma once
// The score and the fuel live in label captions as decimal texts; every
// change goes through the number and back to its shortest text.
#include "platform/element.h"
#include "platform/value.h"

namespace velmora {

// Adds a whole number to a number text read strictly.
inline void addToNumberText(Element& label, double amount) {
    label.setCaption(formatNumber(strictNumber(label.Caption()) + amount));
}

// Inclusive band check, as every penalty and bonus table of the game reads.
inline bool inBand(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace velmora
