#pragma once

#include <cstdint>

namespace qvtest {

// Enough to exercise PBKDF2 without spending the default's time on every sample member: seeding a
// sample server and each sign-in hash at this count, so a loaded machine does not stall on them.
inline constexpr int64_t kTestPasswordIterations = 1000;

} // namespace qvtest
