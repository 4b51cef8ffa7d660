#pragma once

#include "Classes/Presentation/Modules/Preferences/Interactor/QVPreferencesInteractorOutput.h"
#include "Classes/Presentation/Modules/Preferences/Presenter/QVPreferencesModuleInput.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewOutput.h"

#include <memory>

class QVAnalyticsModuleInput;
class QVPreferencesInteractorInput;
class QVPreferencesRouterInput;
class QVPreferencesViewInput;

// The member's settings, the cached list first and the server's once it comes; every change is
// shown at once and undone on screen when the server refuses it. Main thread only.
class QVPreferencesPresenter final : public QVPreferencesModuleInput,
                                     public QVPreferencesViewOutput,
                                     public QVPreferencesInteractorOutput,
                                     public std::enable_shared_from_this<QVPreferencesPresenter> {
public:
    std::weak_ptr<QVPreferencesViewInput> view;
    std::shared_ptr<QVPreferencesInteractorInput> interactor;
    std::shared_ptr<QVPreferencesRouterInput> router;
    std::shared_ptr<QVAnalyticsModuleInput> analyticsOutput;

    void configureModule() override {}

    void didTriggerViewReadyEvent() override;
    void didTriggerRetryEvent() override;
    void didSelectBoolSetting(const std::shared_ptr<QVBoolSetting>& setting) override;
    void didDeselectBoolSetting(const std::shared_ptr<QVBoolSetting>& setting) override;
    void didSelectTextSetting(const std::shared_ptr<QVTextSetting>& setting) override;
    void didSelectAcceptableValueForTextSetting(
        const std::shared_ptr<QVTextSettingAcceptableValue>& value,
        const std::shared_ptr<QVTextSetting>& setting) override;
    void didTriggerSwipeUpEvent() override;
    void didTriggerSwipeDownEvent() override;
    void didTriggerCancelButton() override;

    void didFetchSettings(const Sections& sections) override;
    void didFailToFetchSettingsWithError(const QVError& error) override;
    void didFailToChangeBoolSettingWithError(const std::shared_ptr<QVBoolSetting>& setting,
                                             const QVError& error) override;
    void didFailToChangeTextSettingWithError(const std::shared_ptr<QVTextSetting>& setting,
                                             const QVError& error) override;
    void didFetchCachedSettingsList(const Sections& sections) override;

private:
    void sendTap(const std::shared_ptr<QVBoolSetting>& setting);

    // The server's list is on screen: a cached list arriving late must not replace it.
    bool showsFreshList_ = false;
};
