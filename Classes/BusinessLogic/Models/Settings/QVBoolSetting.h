/*
 * Declares the setting whose value is a single boolean.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Settings/QVSetting.h"

// An on/off setting.
class QVBoolSetting : public QVModel<QVBoolSetting, QVSetting> {
public:
    // Off until a value is read.
    bool settingValue = false;

    static const ObjectMapping& objectMapping();
};
