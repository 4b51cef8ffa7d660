#pragma once

#include "Classes/BusinessLogic/Models/Settings/QVSetting.h"

#include <memory>
#include <optional>
#include <vector>

// A titled group of on/off and choice settings.
class QVSettingsSection : public QVSetting {
public:
    std::optional<std::vector<std::shared_ptr<QVSetting>>> settings;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
