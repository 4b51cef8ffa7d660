/*
 * Keeps one process-wide list of requested sound IDs, in order and with repeats, behind a mutex
 * that each public method holds throughout.
 */
#include "Platform/Device/SystemSound.h"

namespace platform {

namespace {

struct Played {
    std::mutex mutex;
    std::vector<uint32_t> sounds;
};

Played& played() {
    static Played shared;
    return shared;
}

} // namespace

void SystemSound::playSystemSound(uint32_t soundID) {
    std::lock_guard lock(played().mutex);
    played().sounds.push_back(soundID);
}

std::vector<uint32_t> SystemSound::playedSounds() {
    std::lock_guard lock(played().mutex);
    // The copy is made while the lock is still held.
    return played().sounds;
}

void SystemSound::removeAllPlayedSounds() {
    std::lock_guard lock(played().mutex);
    played().sounds.clear();
}

} // namespace platform
