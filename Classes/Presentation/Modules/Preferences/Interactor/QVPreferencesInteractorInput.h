/*
 * What the presenter may ask for: the two reads answer through the interactor output, while the
 * changes return nothing and are heard of again only if they fail.
 */
#pragma once

#include <memory>
#include <string>

class QVBoolSetting;
class QVTextSetting;

class QVPreferencesInteractorInput {
public:
    virtual ~QVPreferencesInteractorInput() = default;

    virtual void fetchSettings() = 0;
    virtual void fetchCachedSettingsList() = 0;
    virtual void enableBoolSetting(const std::shared_ptr<QVBoolSetting>& setting) = 0;
    virtual void disableBoolSetting(const std::shared_ptr<QVBoolSetting>& setting) = 0;
    virtual void setValueForTextSetting(const std::string& value,
                                        const std::shared_ptr<QVTextSetting>& setting) = 0;
};
