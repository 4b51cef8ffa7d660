#pragma once

#include <cstdint>
#include <vector>

namespace server {

// A seeded generator (splitmix64) for the sample world: the same seed gives the same world on
// every machine, which the standard library's distributions do not promise.
class SampleRandom {
public:
    explicit SampleRandom(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number in [0, bound).
    uint64_t below(uint64_t bound) { return bound == 0 ? 0 : next() % bound; }
    int64_t between(int64_t low, int64_t high) {
        return low + static_cast<int64_t>(below(static_cast<uint64_t>(high - low + 1)));
    }
    template <class T> const T& pick(const std::vector<T>& values) {
        return values[below(values.size())];
    }

private:
    uint64_t state_;
};

} // namespace server
