/*
 * Passes the presenter's requests to the settings storage service and turns its completions into
 * output calls. The two reads hold the interactor weakly, so an answer that comes after it is gone
 * is dropped. The changes hold it strongly for as long as the service keeps the completion, and
 * report only failures.
 */
#include "Classes/Presentation/Modules/Preferences/Interactor/QVPreferencesInteractor.h"

#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Preferences/Interactor/QVPreferencesInteractorOutput.h"

void QVPreferencesInteractor::fetchSettings() {
    std::weak_ptr<QVPreferencesInteractor> weak = weak_from_this();
    QVRequired(*this, settingsStorageService, "settingsStorageService")
        .fetchSettingsWithCompletion([weak](auto sections, auto error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            // An error wins over whatever sections came with it, so at most one of the two calls
            // is made.
            if (error) {
                out->didFailToFetchSettingsWithError(*error);
                return;
            }
            out->didFetchSettings(sections);
        });
}

void QVPreferencesInteractor::fetchCachedSettingsList() {
    std::weak_ptr<QVPreferencesInteractor> weak = weak_from_this();
    // The cache's error is ignored: a read that gives no list reports an empty one, which the
    // presenter skips.
    QVRequired(*this, settingsStorageService, "settingsStorageService")
        .fetchCachedSettingsListWithCompletion([weak](auto sections, auto) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (out)
                out->didFetchCachedSettingsList(
                    sections.value_or(QVPreferencesInteractorOutput::Sections{}));
        });
}

// Both switch directions end here. The setting is captured so that a failure can name the one to
// put back on screen; a success makes no call.
void QVPreferencesInteractor::changeBoolSetting(const std::shared_ptr<QVBoolSetting>& setting,
                                                bool value) {
    QVRequired(*this, settingsStorageService, "settingsStorageService")
        .changeBoolSettingWithValueWithCompletion(
            setting, value, [self = shared_from_this(), setting](auto error) {
                auto out = self->output.lock();
                if (out && error) out->didFailToChangeBoolSettingWithError(setting, *error);
            });
}

void QVPreferencesInteractor::enableBoolSetting(const std::shared_ptr<QVBoolSetting>& setting) {
    changeBoolSetting(setting, true);
}

void QVPreferencesInteractor::disableBoolSetting(const std::shared_ptr<QVBoolSetting>& setting) {
    changeBoolSetting(setting, false);
}

void QVPreferencesInteractor::setValueForTextSetting(
    const std::string& value, const std::shared_ptr<QVTextSetting>& setting) {
    QVRequired(*this, settingsStorageService, "settingsStorageService")
        .changeTextSettingWithValueWithCompletion(
            setting, value, [self = shared_from_this(), setting](auto error) {
                // The output stays weak even though self is strong: a failure is dropped if the
                // presenter has gone.
                auto out = self->output.lock();
                if (out && error) out->didFailToChangeTextSettingWithError(setting, *error);
            });
}
