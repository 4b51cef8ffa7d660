/*
 * Vibrates through the system sound call and plays the message sound through a player created on
 * first need. The sound setting is read at each sound signal, so a change applies from the next
 * one; vibration does not consult it.
 */
#include "Classes/BusinessLogic/Services/Alert/QVAlertServiceImplementation.h"

#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Platform/Device/AudioPlayer.h"
#include "Platform/Device/SystemSound.h"
#include "Platform/Foundation/ResourceDirectory.h"

void QVAlertServiceImplementation::generateChatMessageVibrationSignal() {
    platform::SystemSound::playSystemSound(platform::kSystemSoundIDVibrate);
}

void QVAlertServiceImplementation::generateChatMessageSoundSignal() {
    if (!QVRequired(*this, settingsStorageService, "settingsStorageService")
             .settingWithCodeEnabled(QVChatMessageSoundSignalLocalSettingCode))
        return;
    if (auto player = chatMessageAudioPlayer()) player->play();
}

std::shared_ptr<platform::AudioPlayer> QVAlertServiceImplementation::chatMessageAudioPlayer() {
    if (!playerMade_) {
        // Set before the attempt, so a sound that cannot be loaded is not tried again for each
        // message; later calls return null and the signal stays silent.
        playerMade_ = true;
        std::optional<QVError> ignored;
        chatMessageAudioPlayer_ = platform::AudioPlayer::playerWithContentsOfURL(
            platform::URL::fileURL(platform::resourceDirectory() / kChatMessageSoundFileName),
            ignored);
        if (chatMessageAudioPlayer_) chatMessageAudioPlayer_->prepareToPlay();
    }
    return chatMessageAudioPlayer_;
}
