/*
 * Sits between the view, the interactor, the router and the analytics. When the view is ready it
 * asks for both the cached and the server's list, and showsFreshList_ settles which one stays, in
 * whatever order they arrive. A change goes straight to the interactor without waiting for the
 * answer, and a later failure has the row redrawn. The view is locked on each use, so a late
 * answer draws nothing once it is gone.
 */
#include "Classes/Presentation/Modules/Preferences/Presenter/QVPreferencesPresenter.h"

#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSettingAcceptableValue.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Preferences/Interactor/QVPreferencesInteractorInput.h"
#include "Classes/Presentation/Modules/Preferences/Router/QVPreferencesRouterInput.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewInput.h"
#include "Platform/Net/URLError.h"

void QVPreferencesPresenter::didTriggerViewReadyEvent() {
    if (auto shown = view.lock()) {
        shown->setupInitialState();
        shown->showLoader();
    }
    auto& work = QVRequired(*this, interactor, "interactor");
    // The cache is asked first so its list can fill the wait; the loader goes with whichever list
    // is shown first.
    work.fetchCachedSettingsList();
    work.fetchSettings();
}

void QVPreferencesPresenter::didTriggerRetryEvent() {
    if (auto shown = view.lock()) shown->showLoader();
    QVRequired(*this, interactor, "interactor").fetchSettings();
}

void QVPreferencesPresenter::sendTap(const std::shared_ptr<QVBoolSetting>& setting) {
    // Missing names and codes go out as empty strings; without analytics or a setting no tap is
    // sent.
    if (analyticsOutput && setting)
        analyticsOutput->sendTapListItemActionWithObjectTitleObjectID(
            setting->displayName.value_or(""), setting->settingCode.value_or(""));
}

void QVPreferencesPresenter::didSelectBoolSetting(const std::shared_ptr<QVBoolSetting>& setting) {
    QVRequired(*this, interactor, "interactor").enableBoolSetting(setting);
    sendTap(setting);
}

void QVPreferencesPresenter::didDeselectBoolSetting(const std::shared_ptr<QVBoolSetting>& setting) {
    QVRequired(*this, interactor, "interactor").disableBoolSetting(setting);
    sendTap(setting);
}

void QVPreferencesPresenter::didSelectTextSetting(const std::shared_ptr<QVTextSetting>& setting) {
    if (auto shown = view.lock()) shown->displayPickerForSetting(setting);
}

void QVPreferencesPresenter::didSelectAcceptableValueForTextSetting(
    const std::shared_ptr<QVTextSettingAcceptableValue>& value,
    const std::shared_ptr<QVTextSetting>& setting) {
    if (!value || !setting) return;
    QVRequired(*this, interactor, "interactor")
        .setValueForTextSetting(value->settingValue.value_or(""), setting);
    // Redrawn right after the request is made, without animation and without waiting for the
    // server.
    if (auto shown = view.lock()) shown->reloadSettingAnimated(setting, false);
}

void QVPreferencesPresenter::didTriggerSwipeUpEvent() {
    if (analyticsOutput) analyticsOutput->sendSwipeUpActionWithPageIndex(0);
}

void QVPreferencesPresenter::didTriggerSwipeDownEvent() {
    if (analyticsOutput) analyticsOutput->sendSwipeDownActionWithPageIndex(0);
}

void QVPreferencesPresenter::didTriggerCancelButton() {
    QVRequired(*this, router, "router").close();
}

void QVPreferencesPresenter::didFetchSettings(const Sections& sections) {
    // Set before the view check and never cleared, so from here on cached lists are ignored, even
    // an answer already under way.
    showsFreshList_ = true;
    auto shown = view.lock();
    if (!shown) return;
    shown->hideLoader();
    shown->displayObjects(sections);
}

void QVPreferencesPresenter::didFailToFetchSettingsWithError(const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    shown->hideLoader();
    // The view may keep the block longer than the presenter lives; the weak pointer makes a retry
    // then do nothing.
    std::weak_ptr<QVPreferencesPresenter> weak = weak_from_this();
    shown->showConnectionErrorWithRetryBlock(error, [weak] {
        if (auto self = weak.lock()) self->didTriggerRetryEvent();
    });
}

void QVPreferencesPresenter::didFailToChangeBoolSettingWithError(
    const std::shared_ptr<QVBoolSetting>& setting, const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    // Brings the switch back in line with the setting, with animation. No retry is offered, as the
    // presenter's retry refetches the list and would not send the change again.
    shown->updateBoolSettingsSelectionAnimated({setting}, true);
    shown->showConnectionErrorWithRetryBlock(error, nullptr);
}

void QVPreferencesPresenter::didFailToChangeTextSettingWithError(
    const std::shared_ptr<QVTextSetting>& setting, const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    // Comes before the cancellation check, so the row is redrawn for every failure, cancelled or
    // not.
    shown->reloadSettingAnimated(setting, false);
    // A change replaced by a newer one failed for no fault: the row shows the newer value and
    // the picker stays for the member who is still turning it.
    if (error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
    shown->showConnectionErrorWithRetryBlock(error, nullptr);
    shown->hidePicker();
}

void QVPreferencesPresenter::didFetchCachedSettingsList(const Sections& sections) {
    // A cached list that arrives after the server failed is still shown, since a failure does not
    // set the flag. An empty one is skipped, so it neither hides the loader nor blanks the screen.
    if (showsFreshList_ || sections.empty()) return;
    auto shown = view.lock();
    if (!shown) return;
    shown->hideLoader();
    shown->displayObjects(sections);
}
