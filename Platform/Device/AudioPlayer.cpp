/*
 * Accepts a file URL as a player when its bytes start like a RIFF/WAVE file, and counts plays per
 * player and for the whole process.
 */
#include "Platform/Device/AudioPlayer.h"

#include "Platform/Foundation/FileManager.h"

#include <filesystem>

namespace platform {

namespace {

QVError audioError(int64_t code, const std::string& description) {
    return QVError{AudioPlayer::kErrorDomain, code, {{kQVLocalizedDescriptionKey, description}}};
}

} // namespace

std::shared_ptr<AudioPlayer> AudioPlayer::playerWithContentsOfURL(const URL& url,
                                                                  std::optional<QVError>& error) {
    error.reset();
    std::optional<std::string> bytes;
    // A URL that is not a file URL leaves the bytes empty and so ends in the same Unreadable error
    // as a failed read.
    if (url.isFileURL()) bytes = FileManager::readAll(std::filesystem::path(url.path()));
    if (!bytes) {
        error = audioError(Unreadable, "The sound file could not be read.");
        return nullptr;
    }
    // The size test comes first because comparing at offset 8 would throw on a string shorter than
    // that.
    if (bytes->size() < 12 || bytes->compare(0, 4, "RIFF") != 0 ||
        bytes->compare(8, 4, "WAVE") != 0) {
        error = audioError(NotWave, "The sound file is not a WAVE file.");
        return nullptr;
    }
    // The constructor is private, which rules out make_shared here.
    return std::shared_ptr<AudioPlayer>(new AudioPlayer(url));
}

bool AudioPlayer::prepareToPlay() {
    prepared_ = true;
    return true;
}

namespace {

int totalPlays = 0;

} // namespace

bool AudioPlayer::play() {
    prepared_ = true;
    ++playCount_;
    ++totalPlays;
    return true;
}

int AudioPlayer::totalPlayCount() {
    return totalPlays;
}

} // namespace platform
