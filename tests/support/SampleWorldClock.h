#pragma once

#include <chrono>

namespace qvtest {

// The moment the tests' sample servers make their data folders: a fixed one, so the sample
// world's dates are the same on every run.
inline std::chrono::system_clock::time_point sampleWorldClock() {
    using namespace std::chrono;
    return sys_days{year{2026} / June / 1} + hours{9};
}

} // namespace qvtest
