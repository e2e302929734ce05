#include "record/recorded_session.h"

#include <stdexcept>

namespace velmora {

namespace {
std::ofstream openFor(const std::string& file) {
    std::ofstream out(file, std::ios::out | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file);
    return out;
}
}  // namespace

RecordedSession::RecordedSession(const std::string& file, Services& real, std::function<std::int64_t()> gameNow)
    : out_(openFor(file)), recorder_(out_, gameNow), random_(real.random, recorder_),
      boxes_(real.boxes, recorder_, gameNow), system_(real.system, recorder_), music_(real.music, recorder_),
      services_{real.scheduler, real.clock, random_, boxes_, system_, music_} {}

}  // namespace velmora
