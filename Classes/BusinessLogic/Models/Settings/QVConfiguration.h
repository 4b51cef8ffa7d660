#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <memory>
#include <optional>
#include <vector>

class QVMessengerConfiguration;
class QVSetting;

// The server configuration: the settings the device applies to itself, and the configuration of
// the real-time messenger.
class QVConfiguration : public QVBaseObject {
public:
    std::optional<std::vector<std::shared_ptr<QVSetting>>> localSettings;
    std::shared_ptr<QVMessengerConfiguration> messengerConfiguration;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
