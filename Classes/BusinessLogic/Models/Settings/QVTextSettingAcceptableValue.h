#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <cstdint>
#include <optional>
#include <string>

// One allowed value of a choice setting.
class QVTextSettingAcceptableValue : public QVModel<QVTextSettingAcceptableValue, QVBaseObject> {
public:
    // The value sent to the server.
    std::optional<std::string> settingValue;
    std::optional<std::string> displayName;
    int64_t displayOrder = 0;

    static const ObjectMapping& objectMapping();
};
