#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <string>

class QVConfiguration;

// The local setting that turns the chat message sound on.
inline constexpr const char* QVChatMessageSoundSignalLocalSettingCode = "LS-SOUND";

// The server configuration, held from login to logout, and the member's on/off settings.
class QVSettingsStorageService {
public:
    virtual ~QVSettingsStorageService() = default;

    // The configuration already held, or else fetched and kept; an empty completion is allowed.
    virtual void
    fetchConfigurationWithCompletion(QVCompletion<std::shared_ptr<QVConfiguration>> completion) = 0;
    // Whether the member's boolean setting of that code is on; false when there is none.
    virtual bool settingWithCodeEnabled(const std::string& code) = 0;
};
