#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

// The identifier of the system sound that vibrates the device.
inline constexpr uint32_t kSystemSoundIDVibrate = 0xFFF;

// Stands in for the platform's system sounds: every sound asked for is recorded, nothing plays.
// Thread-safe.
class SystemSound {
public:
    static void playSystemSound(uint32_t soundID);
    static std::vector<uint32_t> playedSounds();
    static void removeAllPlayedSounds();
};

} // namespace platform
