#pragma once
// The newest lines of a text, newest first, in a ring of fixed capacity: once
// the ring is full, a new line on top takes the place of the oldest, so adding
// a line costs the same however much is kept.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class LineRing {
public:
    explicit LineRing(std::size_t capacity) : slots_(capacity) {}

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return slots_.size(); }
    // Line i from the top, 0 being the newest.
    std::string& operator[](std::size_t i) { return slots_[(head_ + i) % slots_.size()]; }
    const std::string& operator[](std::size_t i) const { return slots_[(head_ + i) % slots_.size()]; }

    void pushFront(std::string line) {
        head_ = (head_ + slots_.size() - 1) % slots_.size();
        slots_[head_] = std::move(line);
        if (size_ < slots_.size()) ++size_;
    }
    void clear() {
        head_ = 0;
        size_ = 0;
    }

private:
    std::vector<std::string> slots_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace velmora
