/*
 * Declares the interactor behind the preferences presenter; both switch methods go through one
 * private change method, and reads and changes alike use the storage service.
 */
#pragma once

#include "Classes/Presentation/Modules/Preferences/Interactor/QVPreferencesInteractorInput.h"

#include <memory>

class QVPreferencesInteractorOutput;
class QVSettingsStorageService;

// The member's settings from the cache and the server, and each change sent at once. Main thread
// only.
class QVPreferencesInteractor final : public QVPreferencesInteractorInput,
                                      public std::enable_shared_from_this<QVPreferencesInteractor> {
public:
    // Weak, because the presenter owns the interactor.
    std::weak_ptr<QVPreferencesInteractorOutput> output;
    // Looked up through QVRequired at each use, so it must be set before the first request.
    std::shared_ptr<QVSettingsStorageService> settingsStorageService;

    void fetchSettings() override;
    void fetchCachedSettingsList() override;
    void enableBoolSetting(const std::shared_ptr<QVBoolSetting>& setting) override;
    void disableBoolSetting(const std::shared_ptr<QVBoolSetting>& setting) override;
    void setValueForTextSetting(const std::string& value,
                                const std::shared_ptr<QVTextSetting>& setting) override;

private:
    void changeBoolSetting(const std::shared_ptr<QVBoolSetting>& setting, bool value);
};
