/*
 * Answers the game without a real machine: queued draws and box answers are used up first, in
 * order, then the generator or a default takes over.
 */
#include "platform/virtual/virtual_services.h"

#include "sound/midi_file.h"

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
    MsgAnswer answer = MsgAnswer::Ok;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    } else if (box.buttons == MsgButtons::OkCancel) {
        answer = MsgAnswer::Cancel;
    }
    // An OK-only box still uses up a queued answer, but reports Ok.
    if (box.buttons == MsgButtons::Ok) answer = MsgAnswer::Ok;
    shown_.push_back({box, answer});
    if (onShown) onShown(shown_.back());
    return answer;
}

void VirtualSystem::endProgram() {
    if (ended) return;
    // Set before the callback, so a nested call returns at once.
    ended = true;
    if (onEnd) onEnd();
}

bool VirtualTrack::link(const std::string& path) {
    linked_ = readMidiFile(path).has_value();
    return linked_;
}

}  // namespace velmora
