#pragma once
// What answers to what: every window's events, timers, menu entries and keys
// connected to their handlers, in this one place above every subsystem.
#include "context/app.h"

namespace velmora {

// The wiring the program runs with; App takes it at its construction.
const Wiring& eventHandlers();

}  // namespace velmora
