#pragma once
// The uniform source behind both back-ends. A reseed mixes new entropy into
// the running state instead of replacing it, so two reseeds with the same
// clock reading still lead to different draws.
#include <cstdint>

namespace velmora {

class MixingRandom {
public:
    explicit MixingRandom(std::uint64_t seed) : state_(seed) {}

    float next() {
        // 24 random bits fill a float's mantissa exactly, so the result is < 1.
        return static_cast<float>(step() >> 40) * (1.0f / 16777216.0f);
    }

    void reseed(std::uint64_t entropy) {
        std::uint64_t mixed = entropy;
        state_ = step() ^ splitmix(mixed);
    }

private:
    static std::uint64_t splitmix(std::uint64_t& s) {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t step() { return splitmix(state_); }

    std::uint64_t state_;
};

}  // namespace velmora
