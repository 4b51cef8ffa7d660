#pragma once

#include "Classes/BusinessLogic/Models/Settings/QVSetting.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVTextSettingAcceptableValue;

// A choice among named values.
class QVTextSetting : public QVSetting {
public:
    std::optional<std::vector<std::shared_ptr<QVTextSettingAcceptableValue>>> acceptableValues;
    // The value chosen.
    std::optional<std::string> settingValue;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }

    // The display name of the first acceptable value equal to the chosen one; none without one.
    std::optional<std::string> settingValueDisplayName() const;
};
