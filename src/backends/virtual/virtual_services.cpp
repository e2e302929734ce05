/*
 * Serves random draws and message boxes from scripted queues first, then from the seeded generator
 * or a default answer.
 */
#include "backends/virtual/virtual_services.h"

#include "platform/midi_file.h"

namespace velmora {

float VirtualRandom::next() {
    if (!queued_.empty()) {
        float v = queued_.front();
        queued_.pop_front();
        return v;
    }
    return generator_.next();
}

MsgAnswer VirtualBoxes::show(const MessageBoxRequest& box) {
    Queued q{box.buttons == MsgButtons::OkCancel ? MsgAnswer::Cancel : MsgAnswer::Ok, 0};
    if (!answers_.empty()) {
        q = answers_.front();
        answers_.pop_front();
    }
    // An OK-only box turns a scripted Cancel into Ok, but still uses up that entry and its holdMs.
    if (box.buttons == MsgButtons::Ok) q.answer = MsgAnswer::Ok;
    shown_.push_back({box, q.answer});
    if (onShown) onShown(shown_.back());
    if (q.holdMs > 0 && hold) hold(q.holdMs);
    return q.answer;
}

void VirtualSystem::endProgram() {
    if (ended) return;
    // Set before the callback, so a nested call from onEnd returns at once.
    ended = true;
    if (onEnd) onEnd();
}

bool VirtualTrack::link(const std::string& path) {
    linked_ = readMidiFile(path).has_value();
    return linked_;
}

}  // namespace velmora
