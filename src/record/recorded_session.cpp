/*
 * Routes draws, boxes, system and music through wrappers sharing one recorder, built before them;
 * scheduler and clock pass through unwrapped.
 */
#include "record/recorded_session.h"

namespace velmora {

RecordedSession::RecordedSession(std::ostream& out, Services& real, std::function<std::int64_t()> gameNow)
    : recorder_(out, gameNow), random_(real.random, recorder_), boxes_(real.boxes, recorder_, gameNow),
      system_(real.system, recorder_), music_(real.music, recorder_),
      services_{real.scheduler, real.clock, random_, boxes_, system_, music_} {}

}  // namespace velmora
