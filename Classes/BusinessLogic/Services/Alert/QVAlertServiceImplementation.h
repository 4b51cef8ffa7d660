#pragma once

#include "Classes/BusinessLogic/Services/Alert/QVAlertService.h"
#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"

#include <memory>

class QVSettingsStorageService;

namespace platform {
class AudioPlayer;
}

// Main thread only.
class QVAlertServiceImplementation final : public QVBaseService, public QVAlertService {
public:
    // The sound resource of the application's bundle.
    static constexpr const char* kChatMessageSoundFileName = "chatMessageSound.wav";

    std::shared_ptr<QVSettingsStorageService> settingsStorageService;

    void generateChatMessageVibrationSignal() override;
    void generateChatMessageSoundSignal() override;

    // Made from the bundled sound on first use and kept; nothing when the sound cannot be read.
    std::shared_ptr<platform::AudioPlayer> chatMessageAudioPlayer();

private:
    bool playerMade_ = false;
    std::shared_ptr<platform::AudioPlayer> chatMessageAudioPlayer_;
};
