#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Settings/QVSetting.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVTextSettingAcceptableValue;

// A choice among named values.
class QVTextSetting : public QVModel<QVTextSetting, QVSetting> {
public:
    std::optional<std::vector<std::shared_ptr<QVTextSettingAcceptableValue>>> acceptableValues;
    // The value chosen.
    std::optional<std::string> settingValue;

    static const ObjectMapping& objectMapping();

    // The display name of the first acceptable value equal to the chosen one; none without one.
    std::optional<std::string> settingValueDisplayName() const;
};
