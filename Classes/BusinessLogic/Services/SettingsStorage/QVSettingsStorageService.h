#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBoolSetting;
class QVConfiguration;
class QVSettingsSection;
class QVTextSetting;

// The section of the settings the device applies to itself.
inline constexpr const char* QVLocalSettingsSectionCode = "LS";
// The object-cache list of the member's settings.
inline constexpr const char* QVSettingsListIdentifier = "settings";
// In-app banners for chat messages.
inline constexpr const char* QVChatMessageNotificationsLocalSettingCode = "LS-NOTIFICATION";
// The sound of a chat message.
inline constexpr const char* QVChatMessageSoundSignalLocalSettingCode = "LS-SOUND";

// The server configuration from sign-in to sign-out, and the member's settings list, sorted and
// cached, changed optimistically. Called on the main queue; completions run there.
class QVSettingsStorageService {
public:
    using Sections = std::vector<std::shared_ptr<QVSettingsSection>>;

    virtual ~QVSettingsStorageService() = default;

    // The held configuration, or the one a fetch brings. Callers that ask while a fetch runs join
    // it; failures are retried with growing delays, and only when the retries are spent does the
    // completion receive the error. Sign-out ends the wait with a cancellation.
    virtual void
    fetchConfigurationWithCompletion(QVCompletion<std::shared_ptr<QVConfiguration>> completion) = 0;
    // Fetched anew and retried like the configuration.
    virtual void fetchSettingsWithCompletion(QVCompletion<Sections> completion) = 0;
    // The list as the object cache holds it; none when nothing is cached.
    virtual void
    fetchCachedSettingsListWithCompletion(QVCompletion<std::optional<Sections>> completion) = 0;
    // The setting and its cached copy change at once; a refused change is undone to the value the
    // server had, unless a newer change of the setting has taken over.
    virtual void
    changeBoolSettingWithValueWithCompletion(const std::shared_ptr<QVBoolSetting>& setting,
                                             bool value, QVCompletion<> completion) = 0;
    virtual void
    changeTextSettingWithValueWithCompletion(const std::shared_ptr<QVTextSetting>& setting,
                                             const std::string& value,
                                             QVCompletion<> completion) = 0;
    // The value of the first on/off setting with the code: from the settings list when one is
    // held, else from the configuration's local settings; false when there is none.
    virtual bool settingWithCodeEnabled(const std::string& code) const = 0;
    // Forgets the configuration and the list, and stops what the signed-out member started.
    virtual void resetConfiguration() = 0;
};
