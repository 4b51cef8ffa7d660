/*
 * Defines the commands a settings screen obeys: show sections, refresh switches or a single
 * setting, open and close the value picker, and show or hide the loader. Calls go one way, with no
 * return values, so the caller learns nothing from them directly.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <memory>
#include <vector>

class QVBoolSetting;
class QVSetting;
class QVSettingsSection;
class QVTextSetting;

/* The virtual base leaves one QVBaseViewInput inside a class that also reaches it by another
   virtual path. */
class QVPreferencesViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void
    displayObjects(const std::vector<std::shared_ptr<QVSettingsSection>>& sections) = 0;
    virtual void
    updateBoolSettingsSelectionAnimated(const std::vector<std::shared_ptr<QVBoolSetting>>& settings,
                                        bool animated) = 0;
    virtual void reloadSettingAnimated(const std::shared_ptr<QVSetting>& setting,
                                       bool animated) = 0;
    virtual void displayPickerForSetting(const std::shared_ptr<QVTextSetting>& setting) = 0;
    virtual void hidePicker() = 0;
    virtual void showLoader() = 0;
    virtual void hideLoader() = 0;
};
