/*
 * Passes five cockpit values to a form, each under a string that repeats its member's name.
 */
#include "cockpit/cockpit_variables.h"

#include "platform/form.h"

namespace velmora {

void CockpitVariables::publish(Form& form) {
    form.variable("elapsedMinutes", elapsedMinutes);
    form.variable("elapsedSeconds", elapsedSeconds);
    form.variable("lockTop", lockTop);
    form.variable("lockLeft", lockLeft);
    form.variable("bankSweepStep", bankSweepStep);
}

}  // namespace velmora
