/*
 * Carries the interactor's answers to the presenter; a change that succeeds has no call here.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <vector>

class QVBoolSetting;
class QVSettingsSection;
class QVTextSetting;

class QVPreferencesInteractorOutput {
public:
    using Sections = std::vector<std::shared_ptr<QVSettingsSection>>;

    virtual ~QVPreferencesInteractorOutput() = default;

    virtual void didFetchSettings(const Sections& sections) = 0;
    virtual void didFailToFetchSettingsWithError(const QVError& error) = 0;
    /* The setting comes along so that its row alone can be redrawn. */
    virtual void didFailToChangeBoolSettingWithError(const std::shared_ptr<QVBoolSetting>& setting,
                                                     const QVError& error) = 0;
    virtual void didFailToChangeTextSettingWithError(const std::shared_ptr<QVTextSetting>& setting,
                                                     const QVError& error) = 0;
    /* Has no failing twin: a cache that cannot be read gives an empty list. */
    virtual void didFetchCachedSettingsList(const Sections& sections) = 0;
};
