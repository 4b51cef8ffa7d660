#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Settings/QVSetting.h"

#include <memory>
#include <optional>
#include <vector>

// A titled group of on/off and choice settings.
class QVSettingsSection : public QVModel<QVSettingsSection, QVSetting> {
public:
    std::optional<std::vector<std::shared_ptr<QVSetting>>> settings;

    static const ObjectMapping& objectMapping();
};
