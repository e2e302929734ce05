/*
 * Builds the virtual services and the app on them, then copies the start options into the
 * services.
 */
#include "tools/scenario/session.h"

#include "wiring/wiring.h"

namespace velmora {

Session::Session(const StartOptions& o)
    : clock(scheduler, o.date), random(clock, o.seed),
      services{scheduler, clock, random, boxes, system, music}, app(services, eventHandlers()) {
    system.folder = o.folder;
    system.secondCopy = o.secondCopy;
    system.screenSize = o.screen;
    system.driveFacts = o.drive;
    for (auto [answer, holdMs] : o.answers) boxes.queueAnswer(answer, holdMs);
    for (float v : o.draws) random.queue(v);
    // While a box is held open, virtual time goes on through the scheduler, with the app's end as
    // the predicate.
    boxes.hold = [this](std::int64_t ms) { scheduler.advance(ms, [this] { return app.ended(); }); };
}

}  // namespace velmora
