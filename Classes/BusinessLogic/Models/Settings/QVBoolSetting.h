#pragma once

#include "Classes/BusinessLogic/Models/Settings/QVSetting.h"

// An on/off setting.
class QVBoolSetting : public QVSetting {
public:
    bool settingValue = false;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
