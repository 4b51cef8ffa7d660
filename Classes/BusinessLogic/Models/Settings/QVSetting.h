#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <cstdint>
#include <optional>
#include <string>

// What every setting and section has. The inherited `type` tells the kind: "bool" for an on/off
// setting, "text" for a choice. The object cache keys a setting by its code.
class QVSetting : public QVModel<QVSetting, QVBaseObject> {
public:
    // For instance "LS-NOTIFICATION"; the section of the local settings is "LS".
    std::optional<std::string> settingCode;
    std::optional<std::string> displayName;
    // The position within its list, ascending.
    int64_t displayOrder = 0;

    static const ObjectMapping& objectMapping();

    std::optional<std::string> cacheUniqueID() const override { return settingCode; }
};
