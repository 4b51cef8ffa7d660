#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/Settings/QVChangeSettingsRequestPathComponents.h"
#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <string>
#include <vector>

class QVConfiguration;
class QVSettingsSection;

// The server's configuration and the member's settings. A new fetch of a kind cancels the running
// one of that kind; a new change of a setting cancels the running change of the same setting.
class QVSettingsService {
public:
    using Sections = std::vector<std::shared_ptr<QVSettingsSection>>;

    virtual ~QVSettingsService() = default;

    virtual void
    fetchConfigurationWithCompletion(QVCompletion<std::shared_ptr<QVConfiguration>> completion) = 0;
    // The sections in no meaningful order.
    virtual void fetchSettingsWithCompletion(QVCompletion<Sections> completion) = 0;
    virtual void
    changeSettingWithCodeValueCompletion(const std::string& code,
                                         const QVChangeSettingsRequestPathComponents::Value& value,
                                         QVCompletion<> completion) = 0;
};
