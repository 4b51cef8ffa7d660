/*
 * Checks that a chat message plays its sound only when the setting allows it, while the vibration
 * comes either way. The service asks the settings double at the moment of the signal and plays
 * through an audio player it keeps. Vibrations land in a list shared by the whole process, so it
 * is cleared before each test.
 */
#include "Classes/BusinessLogic/Services/Alert/QVAlertServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Platform/Device/AudioPlayer.h"
#include "Platform/Device/SystemSound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {
namespace {

// Settings double that answers every call at once with empty results. Its sound switch can be
// flipped between signals, and it notes the codes it was asked for.
class SettingsWithSound final : public QVSettingsStorageService {
public:
    void fetchConfigurationWithCompletion(
        QVCompletion<std::shared_ptr<QVConfiguration>> completion) override {
        completion(nullptr, std::nullopt);
    }
    bool settingWithCodeEnabled(const std::string& code) const override {
        askedCodes.push_back(code);
        return soundOn;
    }
    void fetchSettingsWithCompletion(QVCompletion<Sections> completion) override {
        completion(Sections{}, std::nullopt);
    }
    void fetchCachedSettingsListWithCompletion(
        QVCompletion<std::optional<Sections>> completion) override {
        completion(std::nullopt, std::nullopt);
    }
    void changeBoolSettingWithValueWithCompletion(const std::shared_ptr<QVBoolSetting>&, bool,
                                                  QVCompletion<> completion) override {
        completion(std::nullopt);
    }
    void changeTextSettingWithValueWithCompletion(const std::shared_ptr<QVTextSetting>&,
                                                  const std::string&,
                                                  QVCompletion<> completion) override {
        completion(std::nullopt);
    }
    void resetConfiguration() override {}

    bool soundOn = false;
    // Mutable because the const query above has to record its argument.
    mutable std::vector<std::string> askedCodes;
};

class AlertService : public testing::Test {
protected:
    AlertService() {
        platform::SystemSound::removeAllPlayedSounds();
        service->settingsStorageService = settings;
    }

    std::shared_ptr<SettingsWithSound> settings = std::make_shared<SettingsWithSound>();
    std::shared_ptr<QVAlertServiceImplementation> service =
        std::make_shared<QVAlertServiceImplementation>();
};

TEST_F(AlertService, TheSoundFollowsTheSettingAndTheVibrationAlwaysComes) {
    for (bool soundOn : {false, true}) {
        SCOPED_TRACE(soundOn);
        platform::SystemSound::removeAllPlayedSounds();
        settings->soundOn = soundOn;
        // The player and its count live on from one pass to the next, so the difference is
        // checked: 0 with the sound off, 1 with it on.
        const int playedBefore = service->chatMessageAudioPlayer()->playCount();
        service->generateChatMessageSoundSignal();
        service->generateChatMessageVibrationSignal();
        EXPECT_EQ(service->chatMessageAudioPlayer()->playCount() - playedBefore, soundOn ? 1 : 0);
        EXPECT_EQ(platform::SystemSound::playedSounds(),
                  std::vector<uint32_t>{platform::kSystemSoundIDVibrate});
    }
    // One question for each sound signal; the vibration asks for no setting.
    EXPECT_EQ(settings->askedCodes, (std::vector<std::string>{"LS-SOUND", "LS-SOUND"}));
}

TEST_F(AlertService, ThePlayerIsMadeOnceFromTheBundledSound) {
    auto player = service->chatMessageAudioPlayer();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->url().lastPathComponent(), "chatMessageSound.wav");
    EXPECT_EQ(service->chatMessageAudioPlayer(), player);
}

// Without the sound resource the message still vibrates, and nothing plays or fails.
TEST_F(AlertService, AMissingSoundLeavesOnlyTheVibration) {
    const char* resources = std::getenv("QUOVANA_RESOURCES");
    // Copied before setenv, which may invalidate the text getenv points to. The pointer is later
    // used only to tell unset from set.
    const std::string saved = resources ? resources : "";
    // Has to be set before the player is first asked for, since a player once made is kept.
    setenv("QUOVANA_RESOURCES", "/nonexistent-quovana-resources", 1);
    settings->soundOn = true;
    service->generateChatMessageSoundSignal();
    service->generateChatMessageVibrationSignal();
    EXPECT_FALSE(service->chatMessageAudioPlayer());
    // The environment belongs to the whole process, so the old value is put back, or the variable
    // removed if there was none.
    if (resources) {
        setenv("QUOVANA_RESOURCES", saved.c_str(), 1);
    } else {
        unsetenv("QUOVANA_RESOURCES");
    }
    EXPECT_EQ(platform::SystemSound::playedSounds().size(), 1u);
}

} // namespace
} // namespace qvtest
