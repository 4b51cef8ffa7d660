#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <memory>
#include <optional>
#include <vector>

class QVMessengerConfiguration;
class QVSetting;

// The server configuration: the settings the device applies to itself, and the configuration of
// the real-time messenger.
class QVConfiguration : public QVModel<QVConfiguration, QVBaseObject> {
public:
    std::optional<std::vector<std::shared_ptr<QVSetting>>> localSettings;
    std::shared_ptr<QVMessengerConfiguration> messengerConfiguration;

    static const ObjectMapping& objectMapping();
};
